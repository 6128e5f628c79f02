#include "style/color_swatch_palette.h"

#include <QPainter>

#include "style/swatch_colours.h"
#include "ui/controls.h"

namespace quillbrook {
namespace {

// The row's twelve coloured squares, painted by one widget rather than twelve: each square
// overlaps its left neighbour by one pixel and the top edge of its button by one pixel.
class SwatchSquares : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int side = ui::px(135), step = ui::px(120);
        for (std::size_t k = 0; k < kSwatchColours.size(); ++k) {
            painter.fillRect(static_cast<int>(k) * step, 0, side, side,
                             QColor::fromRgb(kSwatchColours[k].square));
        }
    }
};

}  // namespace

ColorSwatchPalette::ColorSwatchPalette(QLineEdit* field, int firstButton, const QString& fieldLabel)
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
    }
    // Made after the buttons so that the squares show over their top edges.
    auto* squares = new SwatchSquares(window);
    squares->setObjectName(QStringLiteral("Squares%1").arg(firstButton));
    squares->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::place(squares, fieldRight + 105, top, 120 * 11 + 135, 135);
}

}  // namespace quillbrook
