/*
 * Builds the falling text window and keeps its code current. Each edit to the text, the size or
 * the Big box, and each colour click, runs generate, which passes the controls to
 * buildFallingTextCode, shows the result and then rechecks readability. The colour index is a
 * reference to the caller's int, so a choice outlives the window. Two lists show entity names and
 * their descriptions row for row and follow each other's selection. A double-click or Enter
 * appends List1's current entity to the text, and that change runs generate in turn.
 */
#include "falling_text/falling_text_window.h"

#include <QKeyEvent>
#include <QTextCursor>

#include "common/colour_options.h"
#include "falling_text/falling_text_code.h"
#include "falling_text/falling_text_contrast.h"
#include "falling_text/falling_text_fields.h"
#include "ui/code_box.h"
#include "ui/copy_button.h"
#include "ui/field_controls.h"
#include "ui/readability_note.h"

namespace quillbrook {
namespace {

// One row of the special character lists: the entity written into the text and the line shown
// beside it.
struct SpecialCharacter {
    const char* entity;
    const char* description;
};

// Row n here is row n of both List1 and List2, and the order of the entries is the order shown.
const SpecialCharacter kSpecialCharacters[] = {
    {"&dagger;", "\u2020 dagger"},
    {"&Dagger;", "\u2021 double dagger"},
    {"&spades;", "\u2660 black spade suit"},
    {"&clubs;", "\u2663 black club suit"},
    {"&hearts;", "\u2665 black heart suit"},
    {"&oline;", "\u203E overline (overscore)"},
    {"&larr;", "\u2190 leftward arrow"},
    {"&uarr;", "\u2191 upward arrow"},
    {"&rarr;", "\u2192 rightward arrow"},
    {"&darr;", "\u2193 downward arrow"},
    {"&trade;", "\u2122 trademark sign"},
    {"&mdash;", "\u2014 em dash"},
    {"&iexcl;", "\u00A1 inverted exclamation "},
    {"&cent;", "\u00A2 cent sign "},
    {"&pound;", "\u00A3 pound sterling "},
    {"&curren;", "\u00A4 general currency sign"},
    {"&yen;", "\u00A5 yen sign "},
    {"&brvbar;", "\u00A6 broken vertical bar "},
    {"&sect;", "\u00A7 section sign"},
    {"&uml; ", "\u00A8 umlaut "},
    {"&copy;", "\u00A9 copyright"},
    {"&ordf;", "\u00AA feminine ordinal"},
    {"&laquo;", "\u00AB left angle quote"},
    {"&not;", "\u00AC not sign"},
    {"&shy;", "\u00AD soft hyphen "},
    {"&reg;", "\u00AE registered trademark "},
    {"&macr;", "\u00AF macron accent "},
    {"&deg;", "\u00B0 degree sign "},
    {"&plusmn;", "\u00B1 plus or minus "},
    {"&sup2;", "\u00B2 superscript two "},
    {"&sup3;", "\u00B3 superscript three "},
    {"&acute;", "\u00B4 acute accent "},
    {"&micro;", "\u00B5 micro sign "},
    {"&para;", "\u00B6 paragraph sign "},
    {"&middot;", "\u00B7 middle dot "},
    {"&cedil;", "\u00B8 cedilla "},
    {"&sup1;", "\u00B9 superscript one "},
    {"&ordm;", "\u00BA masculine ordinal "},
    {"&raquo;", "\u00BB right angle quote "},
    {"&frac14;", "\u00BC one-fourth "},
    {"&frac12;", "\u00BD one-half "},
    {"&frac34;", "\u00BE three-fourths "},
    {"&iquest;", "\u00BF inverted question mark "},
};

// A single-selection list placed like the other controls, used for both entity lists.
QListWidget* addList(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long descriptions end in "..." rather than costing a row to a horizontal scroll bar.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::place(list, left, top, width, height);
    return list;
}

}  // namespace

// Heights stack: 6750 for the form, then the copy row, then a two-line note row. The copy button
// and the note are placed at those same offsets, so changing one means changing the others.
Form11::Form11(int& colourIndex, QWidget* parent) : QWidget(parent), colourIndex(colourIndex) {
    setObjectName("Form11");
    // The note grows the window by a row under "Copy Code"; it takes two lines here.
    ui::setUpWindow(this, "Falling Text Editor", 4680,
                    6750 + ui::kCopyRowTwips + ui::noteRowTwips(2));

    const FieldTable<FallingTextFields> fields = fallingTextFields();
    Text1 = ui::addTextBox(this, "Text1", 1080, 120, 3495, 765);
    Label1 = ui::addCaption(this, ui::captionOf(fields, "Text1"), Text1, {120, 1215, 120, 495},
                            "Label1");
    Check1 = ui::addCheckBox(this, "Check1", ui::captionOf(fields, "Check1"), 120, 960, 1215, 495);
    Text3 = ui::addLineEdit(this, "Text3", 720, 1080, 255, 285);
    // The box starts from the field table's start text, so the window and the table agree on the
    // default size.
    Text3->setText(QString::fromStdString(startText(fieldNamed(fields, "Text3"))));
    Text3->setAccessibleName(ui::captionOf(fields, "Text3"));
    Text3->setTextMargins(0, 0, 0, 0);
    // The note takes its number from kMaxFallingTextSize, so it names the same cap the code uses.
    // It stays hidden until generate sees sizeCapped.
    sizeNote = ui::addLabel(this, "sizeNote",
                            QStringLiteral("Sizes above %1 count as %1").arg(kMaxFallingTextSize),
                            1080, 1080, 3495, 240);
    QFont noteFont = sizeNote->font();
    noteFont.setItalic(true);
    sizeNote->setFont(noteFont);
    sizeNote->hide();
    // Option i shows kColourOptions[i] and, once clicked, stores i as the colour index, so
    // position, label and written colour share one index.
    for (int i = 0; i < 5; ++i) {
        static const int kLefts[] = {120, 960, 1800, 2520, 3360};
        const QString name = QStringLiteral("Option1(%1)").arg(i);
        Option1[i] = ui::addOption(this, name.toLatin1().constData(), kColourOptions[i], kLefts[i],
                                   1320, 1215, 495);
    }
    // The option shown is the colour that will be written.
    Option1.at(colourIndex)->setChecked(true);

    List1 = addList(this, "List1", 120, 2280, 1815, 2010);
    Label4 = ui::addCaption(this, "Special Text, Double Click to add to code", List1,
                            {120, 4455, 1920, 255}, "Label4");
    List2 = addList(this, "List2", 2040, 2280, 2535, 2010);
    List2->setAccessibleName("Special Text descriptions");
    // Both lists are filled from the same entry, which lets the row-sync connections below treat a
    // row in one as the same row in the other.
    for (const SpecialCharacter& c : kSpecialCharacters) {
        List1->addItem(QString::fromUtf8(c.entity));
        List2->addItem(QString::fromUtf8(c.description));
    }
    // Starts empty: a hidden label is still read by assistive tools.
    Label5 = ui::addLabel(this, "Label5", "", 1800, 3120, 1215, 495);
    Label5->hide();
    Text2 = ui::addCodeBox(this, "Text2", 120, 4560, 4455, 1935);
    Label2 = ui::addCaption(this, "Code:", Text2, {120, 1215, 4320, 495}, "Label2");
    Label3 = ui::addLabel(this, "Label3", "*Doesn't work in Netscape", 120, 6480, 1935, 255);
    ui::addCopyButton(this, Text2, 6750);
    readabilityNote = new ui::ReadabilityNote(this, 6750 + ui::kCopyRowTwips, 2);

    // Reading order: top to bottom, each row from the left.
    const QList<QWidget*> order = {Text1,      Check1,     Text3,      Option1[0],
                                   Option1[1], Option1[2], Option1[3], Option1[4],
                                   List1,      List2,      Text2};
    // Each widget is chained after the one before it, so Tab follows the list above.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    Text1->setFocus();

    // Text1 also changes when an entity is appended, so that path rebuilds the code through this
    // connection too.
    connect(Text1, &QPlainTextEdit::textChanged, this, &Form11::generate);
    connect(Text3, &QLineEdit::textChanged, this, &Form11::generate);
    connect(Check1, &QCheckBox::stateChanged, this, &Form11::generate);
    for (int i = 0; i < 5; ++i) {
        // clicked, unlike toggled, is not raised by setChecked, so checking the starting option
        // above does not run chooseColour while the window is being built.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { chooseColour(i); });
    }
    // Setting the row a list already has raises nothing, so the exchange stops after a step.
    connect(List1, &QListWidget::currentRowChanged, List2,
            [this](int row) { List2->setCurrentRow(row); });
    connect(List2, &QListWidget::currentRowChanged, List1,
            [this](int row) { List1->setCurrentRow(row); });
    connect(List1, &QListWidget::itemDoubleClicked, this, &Form11::appendSelectedEntity);
    // appendSelectedEntity reads only List1, so the row double-clicked here is copied to List1
    // first.
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] {
        List1->setCurrentRow(List2->currentRow());
        appendSelectedEntity();
    });
    // Enter in either list adds the entity too, for keyboard users.
    List1->installEventFilter(this);
    List2->installEventFilter(this);
}

// Reads every control afresh, so it gives the same result whichever signal runs it.
void Form11::generate() {
    const FallingTextCode built = buildFallingTextCode(
        FallingTextFields{ui::typedText(Text1).toStdString(), Check1->value() == 1,
                          Text3->text().toStdString(), colourIndex});
    // Label5 changes only when a big text comes back; in normal mode it keeps the last big text.
    if (built.bigText) Label5->setText(QString::fromStdString(*built.bigText));
    // Set on every run, so the note hides again once a run reports no cap.
    sizeNote->setVisible(built.sizeCapped);
    // A size that is not a number yet (being retyped) leaves the last code in place.
    if (built.built) Text2->setPlainText(QString::fromStdString(built.code));
    // Runs on every rebuild, since a colour click reaches the readability check only through
    // generate.
    checkReadability();
}

// The note is refreshed at once without rebuilding the code, since the background does not enter
// the code.
void Form11::setPageBackground(const FieldColour& background) {
    pageBackground = background;
    checkReadability();
}

void Form11::checkReadability() {
    // Only colourIndex is set because fallingTextContrast reads no other field; the rest keep
    // their defaults.
    FallingTextFields fields;
    fields.colourIndex = colourIndex;
    readabilityNote->showPairs(fallingTextContrast(fields, pageBackground));
}

// Writes the caller's int through the reference, then rebuilds.
void Form11::chooseColour(int index) {
    colourIndex = index;
    generate();
}

void Form11::appendSelectedEntity() {
    const QListWidgetItem* item = List1->currentItem();
    // With no current row there is nothing to add.
    if (item == nullptr) return;
    // Added at the end, whatever the caret; a cursor edit keeps the user's undo history.
    QTextCursor end(Text1->document());
    end.movePosition(QTextCursor::End);
    // The insert raises Text1's textChanged, which runs generate.
    end.insertText(item->text());
}

// Treats Return and Enter in either list as a double-click; other keys and events go to the base
// class.
bool Form11::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == List1 || watched == List2) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Copies the watched list's row to List1, the only list appendSelectedEntity reads.
            List1->setCurrentRow(static_cast<QListWidget*>(watched)->currentRow());
            appendSelectedEntity();
            // Returning true consumes the key, so the list does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillbrook
