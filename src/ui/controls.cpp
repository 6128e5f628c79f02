#include "ui/controls.h"

#include <QApplication>
#include <QCompleter>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPlainTextDocumentLayout>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>

#include "common/text_file.h"
#include "ui/app_style.h"
#include "ui/window_keys.h"

namespace quillbrook::ui {
namespace {

// When one block changes, the stock layout asks for the block's old rectangle, which lays the
// already changed block out in full, and then lays it out again. The old rectangle only
// decides between repainting the block and repainting everything, so an empty one (repaint
// everything) is as good and saves the first layout.
class SingleLayoutDocumentLayout : public QPlainTextDocumentLayout {
  public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock& block) const override {
        if (changing_ && block.layout() != nullptr && block.layout()->lineCount() == 0) return {};
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

  protected:
    void documentChanged(int from, int removed, int added) override {
        changing_ = true;
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        changing_ = false;
    }

  private:
    bool changing_ = false;
};

// Gives a plain text box a document whose layout lays a replaced line out once instead of
// twice.
void speedUpLongLines(QPlainTextEdit* box) {
    auto* document = new QTextDocument(box);
    document->setDocumentLayout(new SingleLayoutDocumentLayout(document));
    document->setDefaultFont(box->document()->defaultFont());
    box->setDocument(document);
}

// Passes a wheel over an unfocused combo on to the window instead of to the combo.
class WheelNeedsFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
            // Ignored and filtered: the application hands it to the parent widgets.
            event->ignore();
            return true;
        }
        return false;
    }
};

void takeLongTexts(QLineEdit* edit) { edit->setMaxLength(static_cast<int>(kLongestFieldText)); }

// The width a text's letters cover: the advance less the room the last letter leaves after it.
int inkWidth(const QFontMetrics& metrics, const QString& text) {
    const int advance = metrics.horizontalAdvance(text);
    return text.isEmpty() ? advance : advance - std::max(0, metrics.rightBearing(text.back()));
}

// How wide a control must be to show its caption whole (0: it has none to fit). Wrapped labels
// take more lines instead; a push or tool button's caption may use all of it within its frame (the
// style's margins and smallest button would widen buttons that show their caption whole).
int neededWidth(const QWidget* widget) {
    int needed = 0;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty()) return 0;
        needed = label->sizeHint().width();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
               button != nullptr && qobject_cast<const QCheckBox*>(widget) == nullptr &&
               qobject_cast<const QRadioButton*>(widget) == nullptr) {
        if (button->text().isEmpty()) return 0;
        QString caption = button->text();
        caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&');
        caption.replace(QChar(1), QLatin1Char('&'));
        const QStyle* style = button->style();
        needed = inkWidth(button->fontMetrics(), caption) +
                 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    } else if (const auto* box = qobject_cast<const QAbstractButton*>(widget)) {
        if (box->text().isEmpty()) return 0;
        // The caption is drawn from beside the indicator to the control's right edge.
        const bool option = qobject_cast<const QRadioButton*>(box) != nullptr;
        const QStyle* style = box->style();
        needed = style->pixelMetric(
                     option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                     nullptr, box) +
                 style->pixelMetric(
                     option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                     nullptr, box) +
                 inkWidth(box->fontMetrics(), box->text());
    }
    return needed;
}

// A plain container whose controls are placed by hand, as a window's client area is.
bool holdsPlacedControls(const QWidget* widget) {
    return widget->metaObject() == &QWidget::staticMetaObject;
}

void growBy(QWidget* widget, int extra) {
    if (widget->minimumWidth() == widget->maximumWidth()) {
        widget->setFixedWidth(widget->width() + extra);
    } else {
        widget->resize(widget->width() + extra, widget->height());
    }
}

// Fits the captions of parent's controls, and of the controls of containers in it; returns
// how far the rightmost control's right edge moved.
int fitChildCaptions(QWidget* parent) {
    QList<QWidget*> children;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow()) children.append(widget);
    }
    auto rightmost = [&children] {
        int right = 0;
        for (const QWidget* w : children) right = std::max(right, w->x() + w->width());
        return right;
    };
    const int rightBefore = rightmost();
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    const bool placedByHand = parent->layout() == nullptr;
    auto sameRow = [](const QRect& a, const QRect& b) {
        return a.top() <= b.bottom() && a.bottom() >= b.top();
    };
    for (QWidget* widget : children) {
        const QRect before = widget->geometry();
        int needed = neededWidth(widget);
        if (holdsPlacedControls(widget)) {
            const int grown = fitChildCaptions(widget);
            needed = grown > 0 ? before.width() + grown : 0;
        }
        // A caption shows up to the next control of its row, which may stand over its box.
        int room = before.width();
        for (const QWidget* other : children) {
            const QRect r = other->geometry();
            if (placedByHand && sameRow(r, before) && r.left() > before.left())
                room = std::min(room, r.left() - before.left());
        }
        const int extra = needed - room;
        if (extra <= 0) continue;
        if (needed > before.width()) growBy(widget, needed - before.width());
        if (!placedByHand) continue;  // the layout moves the others
        // The controls to its right in its row move, and with them those in their rows.
        QList<QWidget*> moving;
        QList<QRect> rows = {before};
        for (qsizetype row = 0; row < rows.size(); ++row) {
            for (QWidget* other : children) {
                const QRect r = other->geometry();
                if (other != widget && !moving.contains(other) && r.left() > before.left() &&
                    sameRow(r, rows[row])) {
                    moving.append(other);
                    rows.append(r);
                }
            }
        }
        for (QWidget* other : moving) other->move(other->x() + extra, other->y());
    }
    return std::max(0, rightmost() - rightBefore);
}

// Fits the captions once, when the window is first shown: by then every control is in place.
class CaptionFitter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            fitCaptions(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

void setUpWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips,
                 Placement placement, Maximise maximise) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (maximise == Maximise::Yes) flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    if (maximise == Maximise::No) {
        window->setFixedSize(px(widthTwips), px(heightTwips));
    } else {
        window->resize(px(widthTwips), px(heightTwips));
    }
    if (placement == Placement::Centred) centreOnScreen(window);
    // Escape and Enter in every window the main window opens.
    if (qobject_cast<QMainWindow*>(window) == nullptr) answerWindowKeys(window);
    window->installEventFilter(new CaptionFitter(window));
}

void fitCaptions(QWidget* window) {
    if (isLayoutFont(window->font())) return;  // the layouts were drawn for it, as they are
    const int extra = fitChildCaptions(window);
    if (extra <= 0) return;
    if (window->layout() != nullptr) {
        window->layout()->activate();  // it sizes the window to its grown contents
    } else {
        growBy(window, extra);
    }
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}

int CheckBox::value() const {
    switch (checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

void CheckBox::setValue(int value) {
    setTristate(value == 2);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState() {
    const bool wasChecked = checkState() == Qt::Checked;
    setTristate(false);
    setCheckState(wasChecked ? Qt::Unchecked : Qt::Checked);
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                 int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label, left, top, width, height);
    return label;
}

QLabel* addCaption(QWidget* parent, const QString& text, QWidget* field, CaptionPlace place,
                   const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name != nullptr ? QString::fromLatin1(name) : "label:" + text);
    if (place.top == kBesideField) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setWordWrap(true);
        const int height = 2 * label->fontMetrics().height() + 2;
        label->setGeometry(px(place.left), field->geometry().center().y() - height / 2 + 1,
                           px(place.width), height);
    } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui::place(label, place.left, place.top, place.width, place.height);
    }
    if (field == nullptr) return label;
    label->setBuddy(field);
    label->stackUnder(field);
    if (qobject_cast<QAbstractButton*>(field) == nullptr) {
        QString spoken = text;
        if (spoken.endsWith(':')) spoken.chop(1);
        nameField(field, spoken.trimmed());
    }
    return label;
}

void nameField(QWidget* field, const QString& name) {
    field->setAccessibleName(name);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr && combo->lineEdit()) {
        combo->lineEdit()->setAccessibleName(name);
    }
}

void widenToFit(QLabel* label) {
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

QLineEdit* addLineEdit(QWidget* parent, const char* name, int left, int top, int width,
                       int height) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    takeLongTexts(edit);
    place(edit, left, top, width, height);
    return edit;
}

QComboBox* addCombo(QWidget* parent, const char* name, const QStringList& items,
                    const QString& text, int left, int top, int width, int height) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The list goes in before the box becomes editable, so no line edit lays out its texts.
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    // What setEditable(true) does, less what it would undo: a combo makes an inline completer
    // for a line edit that comes without one, and a typed text must stay as typed (Qt's
    // completion would turn "A" into "Arial"). A shared, model-less stand-in is cheaper to
    // pass through than a completer per combo that is dropped at once.
    static QPointer<QCompleter> standIn;
    if (standIn.isNull()) standIn = new QCompleter(qApp);
    auto* edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    edit->setCompleter(standIn);
    takeLongTexts(edit);
    combo->setLineEdit(edit);
    combo->setCompleter(nullptr);
    combo->setEditText(text);
    wheelOnlyWhenFocused(combo);
    place(combo, left, top, width, height);
    return combo;
}

void wheelOnlyWhenFocused(QComboBox* combo) {
    // Qt's default, WheelFocus, would hand the focus to the combo the wheel passes over.
    combo->setFocusPolicy(Qt::StrongFocus);
    static QPointer<WheelNeedsFocus> filter;
    if (filter.isNull()) filter = new WheelNeedsFocus(qApp);
    combo->installEventFilter(filter);
}

QPlainTextEdit* addTextBox(QWidget* parent, const char* name, int left, int top, int width,
                           int height) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setTabChangesFocus(true);
    // Without shaping a long line lays out about twice as fast; scripts that need shaping
    // are still shaped.
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    box->setFont(font);
    speedUpLongLines(box);
    place(box, left, top, width, height);
    return box;
}

QString typedText(const QPlainTextEdit* box) {
    // The raw text keeps every character; only the breaks between paragraphs are the
    // document's own mark.
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString literalCaption(const QString& text) {
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                       int width, int height) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    place(button, left, top, width, height);
    return button;
}

CheckBox* addCheckBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                      int width, int height) {
    auto* box = new CheckBox(caption, parent);
    box->setObjectName(name);
    place(box, left, top, width, height);
    return box;
}

QRadioButton* addOption(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, int height) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    place(option, left, top, width, height);
    return option;
}

}  // namespace quillbrook::ui
