#include "ui/controls.h"

#include <QApplication>
#include <QCompleter>
#include <QFont>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPlainTextDocumentLayout>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>

#include "common/text_file.h"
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
