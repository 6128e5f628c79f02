#include "style/color_swatch_palette.h"

#include <QFrame>

#include "app/controls.h"
#include "style/swatch_colours.h"

namespace quillbrook {

ColorSwatchPalette::ColorSwatchPalette(QLineEdit* field, int firstButton,
                                       const QString& fieldLabel)
    : QObject(field) {
    QWidget* window = field->parentWidget();
    // Field geometry back in twips: the first square stands 105 twips right of the field.
    const int fieldRight = (field->geometry().right() + 1) * 15;
    const int top = field->geometry().top() * 15;
    for (int k = 0; k < static_cast<int>(kSwatchColours.size()); ++k) {
        const SwatchColour& colour = kSwatchColours[k];
        const int left = fieldRight + 105 + 120 * k;
        const QString text = QString::fromLatin1(colour.text);

        auto* button = new QPushButton(window);
        button->setObjectName(QStringLiteral("Command%1").arg(firstButton + k));
        button->setAutoDefault(false);
        button->setToolTip(fieldLabel + ' ' + text);
        button->setAccessibleName(fieldLabel + ' ' + text);
        ui::place(button, left, top + 120, 135, 135);
        connect(button, &QPushButton::clicked, field, [field, text] { field->setText(text); });
        buttons_.append(button);

        // Created after the button so that it paints over the button's top edge.
        auto* square = new QFrame(window);
        square->setFrameShape(QFrame::NoFrame);
        square->setAutoFillBackground(true);
        QPalette palette = square->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(colour.square));
        square->setPalette(palette);
        square->setAttribute(Qt::WA_TransparentForMouseEvents);
        ui::place(square, left, top, 135, 135);
    }
}

}  // namespace quillbrook
