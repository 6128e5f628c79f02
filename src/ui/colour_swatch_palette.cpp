#include "ui/colour_swatch_palette.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

#include "common/swatch_colours.h"
#include "ui/controls.h"

namespace quillbrook {
namespace {

// The row's twelve coloured squares, painted by one widget rather than twelve: each square
// overlaps its left neighbour by one pixel and the top edge of its button by one pixel. A
// click on a square is a click on its swatch, and the focused swatch's square is outlined.
class SwatchSquares : public QWidget {
  public:
    SwatchSquares(QVector<QPushButton*> buttons, QWidget* parent)
        : QWidget(parent), buttons_(std::move(buttons)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int side = ui::px(135);
        int focused = -1;
        for (int k = 0; k < static_cast<int>(kSwatchColours.size()); ++k) {
            painter.fillRect(left(k), 0, side, side, QColor::fromRgb(kSwatchColours[k].square));
            if (buttons_.at(k)->hasFocus()) focused = k;
        }
        if (focused < 0) return;
        // Black round white, so that it shows on every colour of the row.
        painter.setPen(Qt::black);
        painter.drawRect(left(focused), 0, side - 1, side - 1);
        painter.setPen(Qt::white);
        painter.drawRect(left(focused) + 1, 1, side - 3, side - 3);
    }
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = swatchAt(event->position().toPoint());
        if (event->button() != Qt::LeftButton || pressed_ < 0) return;
        // As a click on the swatch's own button would.
        buttons_.at(pressed_)->setFocus(Qt::MouseFocusReason);
        buttons_.at(pressed_)->setDown(true);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || pressed_ < 0) return;
        QPushButton* button = buttons_.at(pressed_);
        button->setDown(false);
        if (swatchAt(event->position().toPoint()) == pressed_) button->click();
        pressed_ = -1;
    }

  private:
    static int left(int swatch) { return swatch * ui::px(120); }
    // Where squares overlap, the right one is drawn on top and takes the click.
    int swatchAt(QPoint point) const {
        if (!rect().contains(point)) return -1;
        return std::min(point.x() / ui::px(120), static_cast<int>(kSwatchColours.size()) - 1);
    }

    QVector<QPushButton*> buttons_;
    int pressed_ = -1;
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
        // Only the row's current swatch is a Tab stop; the others take the focus from a click
        // or an arrow key.
        button->setFocusPolicy(k == current_ ? Qt::StrongFocus : Qt::ClickFocus);
        button->installEventFilter(this);
        ui::place(button, left, top + 120, 135, 135);
        connect(button, &QPushButton::clicked, field, [field, text] { field->setText(text); });
        buttons_.append(button);
    }
    // Made after the buttons so that the squares show over their top edges.
    squares_ = new SwatchSquares(buttons_, window);
    squares_->setObjectName(QStringLiteral("Squares%1").arg(firstButton));
    ui::place(squares_, fieldRight + 105, top, 120 * 11 + 135, 135);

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

    // Field, swatches, "...": the row keeps its own order wherever the window puts it.
    QWidget::setTabOrder(field, buttons_.front());
    for (int k = 1; k < buttons_.size(); ++k) QWidget::setTabOrder(buttons_[k - 1], buttons_[k]);
    QWidget::setTabOrder(buttons_.back(), picker_);
}

bool ColourSwatchPalette::eventFilter(QObject* watched, QEvent* event) {
    const int swatch = buttons_.indexOf(static_cast<QPushButton*>(watched));
    if (swatch < 0) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            makeTabStop(swatch);
            squares_->update();
            return false;
        case QEvent::FocusOut:
            squares_->update();
            return false;
        case QEvent::ShortcutOverride: {
            // The row's keys are its own: no window shortcut or default button takes them.
            const bool rowKey = isRowKey(*static_cast<QKeyEvent*>(event));
            if (rowKey) event->accept();
            return rowKey;
        }
        case QEvent::KeyPress:
            if (!isRowKey(*static_cast<QKeyEvent*>(event))) return false;
            handleKey(swatch, *static_cast<QKeyEvent*>(event));
            return true;
        default:
            return false;
    }
}

bool ColourSwatchPalette::isRowKey(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        default:
            return false;
    }
}

void ColourSwatchPalette::handleKey(int swatch, const QKeyEvent& key) {
    const int last = static_cast<int>(buttons_.size()) - 1;
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            buttons_.at(std::max(swatch - 1, 0))->setFocus(Qt::OtherFocusReason);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            buttons_.at(std::min(swatch + 1, last))->setFocus(Qt::OtherFocusReason);
            break;
        case Qt::Key_Home:
            buttons_.front()->setFocus(Qt::OtherFocusReason);
            break;
        case Qt::Key_End:
            buttons_.back()->setFocus(Qt::OtherFocusReason);
            break;
        default:  // Enter picks, as Space does
            buttons_.at(swatch)->click();
            break;
    }
}

void ColourSwatchPalette::makeTabStop(int swatch) {
    if (swatch == current_) return;
    buttons_.at(current_)->setFocusPolicy(Qt::ClickFocus);
    current_ = swatch;
    buttons_.at(current_)->setFocusPolicy(Qt::StrongFocus);
}

void ColourSwatchPalette::pick(QLineEdit* field, const QString& fieldLabel) {
    const QColor initial = colourOf(field->text());
    const ColourChooser& ask = currentChooser();
    const std::optional<QColor> chosen = ask ? ask(initial, field->window(), fieldLabel)
                                             : askWithDialog(initial, field->window(), fieldLabel);
    if (chosen && chosen->isValid()) field->setText(hexText(*chosen));
}

}  // namespace quillbrook
