#include "ui/colour_swatch_palette.h"

#include <QColorDialog>
#include <QPainter>
#include <QRegularExpression>

#include "common/swatch_colours.h"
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

ColourSwatchPalette::ColourChooser& currentChooser() {
    static ColourSwatchPalette::ColourChooser current;
    return current;
}

std::optional<QColor> askWithDialog(const QColor& initial, QWidget* parent, const QString& title) {
    const QColor chosen = QColorDialog::getColor(initial, parent, title);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

}  // namespace

void ColourSwatchPalette::setColourChooser(ColourChooser chooser) {
    currentChooser() = std::move(chooser);
}

QColor ColourSwatchPalette::colourOf(const QString& text) {
    static const QRegularExpression sixDigits(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
    const QString trimmed = text.trimmed();
    if (sixDigits.match(trimmed).hasMatch()) {
        return QColor::fromString(trimmed.startsWith('#') ? trimmed : '#' + trimmed);
    }
    // Names only: a bare "#" form of another length is not what a swatch or the dialog writes.
    if (!trimmed.startsWith('#') && QColor::isValidColorName(trimmed)) {
        return QColor::fromString(trimmed);
    }
    return {};
}

QString ColourSwatchPalette::hexText(const QColor& colour) {
    return colour.name(QColor::HexRgb).mid(1).toUpper();
}

ColourSwatchPalette::ColourSwatchPalette(QLineEdit* field, int firstButton,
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
    }
    // Made after the buttons so that the squares show over their top edges.
    auto* squares = new SwatchSquares(window);
    squares->setObjectName(QStringLiteral("Squares%1").arg(firstButton));
    squares->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::place(squares, fieldRight + 105, top, 120 * 11 + 135, 135);

    // Just right of the last square, as tall as the squares and buttons together.
    picker_ = new QToolButton(window);
    picker_->setObjectName("Pick" + field->objectName());
    picker_->setText(QStringLiteral("..."));
    picker_->setAutoRaise(false);
    picker_->setToolTip(fieldLabel + QStringLiteral(": any colour..."));
    picker_->setAccessibleName(fieldLabel + QStringLiteral(" other colour"));
    ui::place(picker_, fieldRight + 105 + 120 * 11 + 135 + 30, top, 240, 255);
    connect(picker_, &QToolButton::clicked, field,
            [this, field, fieldLabel] { pick(field, fieldLabel); });
}

void ColourSwatchPalette::pick(QLineEdit* field, const QString& fieldLabel) {
    const QColor initial = colourOf(field->text());
    const ColourChooser& ask = currentChooser();
    const std::optional<QColor> chosen = ask ? ask(initial, field->window(), fieldLabel)
                                             : askWithDialog(initial, field->window(), fieldLabel);
    if (chosen && chosen->isValid()) field->setText(hexText(*chosen));
}

}  // namespace quillbrook
