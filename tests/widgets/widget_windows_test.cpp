/*
 * Exercises four code-building windows: music (Form5), picture (Form7), tables (Form8) and scroll
 * bars (Form9). Controls are found by object name, real key and mouse events are sent to them, and
 * the text of the named output CodeBox is then read back. The tests cover what each output holds
 * when the window opens, how typing, ticking, combo choices and colour-swatch buttons add
 * fragments and how clearing a field removes them, where swatches and captions are laid out, and
 * how Form1's menu shows one instance of each window and discards closed ones.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "ui/copy_button.h"
#include "widgets/music_window.h"
#include "widgets/picture_window.h"
#include "widgets/scroll_bars_window.h"
#include "widgets/tables_window.h"

namespace quillbrook {
namespace {

// Looks a control up by object name and type. A miss is recorded as a non-fatal failure and null
// is returned, so tests that go on to use the result guard it with ASSERT_NE.
template <class T>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

// Reads the output as a ui::CodeBox. A control of that name with another type is not found.
QString output(QWidget* window, const char* name) {
    return child<ui::CodeBox>(window, name)->toPlainText();
}

// keyClicks sends one key per character, so the window reacts to each intermediate text, for
// example "1" and then "12".
void typeInto(QWidget* window, const char* name, const QString& text) {
    QTest::keyClicks(child<QWidget>(window, name), text);
}

// Ctrl+A then Backspace empties both line edits and editable combo boxes, as with Combo1 further
// down.
void clearField(QWidget* window, const char* name) {
    QWidget* field = child<QWidget>(window, name);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
}

// Clicks on the box itself: a click past the end of a short caption would miss it.
void clickCheckBox(QWidget* window, const char* name) {
    QCheckBox* box = child<QCheckBox>(window, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void clickButton(QWidget* window, const char* name) {
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

// --- Add Music ---------------------------------------------------------------------------

const QString kEmbed = "<br><br><Embed allowscriptaccess = \"never\" src=\"";

// The music code exists from construction with an empty src. Ticking Hidden before Auto Play still
// puts autostart before height=0 width=0, so the attribute order does not follow the order of
// clicks.
TEST(MusicWindow, BuildsAtOpeningAndOnEveryInput) {
    Form5 window;
    EXPECT_EQ(output(&window, "Text2"), kEmbed + "\"><br><br>");

    typeInto(&window, "Text1", "song.mp3");
    EXPECT_EQ(output(&window, "Text2"), kEmbed + "song.mp3\"><br><br>");

    clickCheckBox(&window, "Check3");
    clickCheckBox(&window, "Check1");
    EXPECT_EQ(output(&window, "Text2"),
              kEmbed + "song.mp3\" autostart = \"true\" height=0 width=0><br><br>");
}

// Each check box must be fully reversible: ticking changes the code, and clearing it restores the
// exact earlier string.
TEST(MusicWindow, TickingAndClearingABoxGivesBackTheEarlierText) {
    Form5 window;
    typeInto(&window, "Text1", "song.mp3");
    clickCheckBox(&window, "Check1");
    const QString before = output(&window, "Text2");
    for (const char* box : {"Check2", "Check3"}) {
        clickCheckBox(&window, box);
        EXPECT_NE(output(&window, "Text2"), before) << box << " ticked";
        clickCheckBox(&window, box);
        EXPECT_EQ(output(&window, "Text2"), before) << box << " cleared";
    }
}

// --- Add Image ---------------------------------------------------------------------------

TEST(PictureWindow, StaysEmptyUntilTheFirstInput) {
    // Unlike the music window, the picture output stays empty until some field changes.
    Form7 window;
    EXPECT_EQ(output(&window, "Text5"), "");
    typeInto(&window, "Text1", "p");
    EXPECT_EQ(output(&window, "Text5"), "<br><br><img src=\"p\"><br><br>");
}

// Height 100 adds ", height=100". Clearing it, or clearing a Link that was typed, must give back
// exactly the plain image code.
TEST(PictureWindow, ClearingAFieldRemovesItsFragment) {
    Form7 window;
    typeInto(&window, "Text1", "pic.jpg");
    const QString plain = output(&window, "Text5");
    typeInto(&window, "Text2", "100");
    EXPECT_EQ(output(&window, "Text5"), "<br><br><img src=\"pic.jpg\", height=100><br><br>");
    clearField(&window, "Text2");
    EXPECT_EQ(output(&window, "Text5"), plain);

    typeInto(&window, "Text4", "page.html");
    clearField(&window, "Text4");
    EXPECT_EQ(output(&window, "Text5"), plain);
}

// Fields filled in opposite orders must give the same text, so the code is rebuilt from every
// field each time. A link l wraps the img in an anchor.
TEST(PictureWindow, TheOrderOfTypingDoesNotMatter) {
    Form7 first, second;
    typeInto(&first, "Text1", "pic.jpg");
    typeInto(&first, "Text2", "1");
    typeInto(&first, "Text3", "2");
    typeInto(&first, "Text4", "l");
    typeInto(&second, "Text4", "l");
    typeInto(&second, "Text3", "2");
    typeInto(&second, "Text1", "pic.jpg");
    typeInto(&second, "Text2", "1");
    EXPECT_EQ(output(&first, "Text5"),
              "<br><br><a href=\"l\"><img src=\"pic.jpg\", height=1, width=2></a><br><br>");
    EXPECT_EQ(output(&second, "Text5"), output(&first, "Text5"));
}

// --- Tables ------------------------------------------------------------------------------

const QString kTableOpen = "<Style type=\"text/css\"> ";

// Checks the opening output and each combo's start text and items. Combo1 starts with empty text
// even though its list is filled, which the Down-key test relies on.
TEST(TablesWindow, StartValuesAndLists) {
    Form8 window;
    EXPECT_EQ(output(&window, "Text4"), kTableOpen + "</Style>");

    struct Combo {
        const char* name;
        QString start;
        QStringList items;
    };
    const Combo combos[] = {
        {"Combo2",
         "Top Left",
         {"Top Left", "Top Center", "Top Right", "Center Left", "Center Center", "Center Right",
          "Bottom Left", "Bottom Center", "Bottom Right"}},
        {"Combo3", "no-repeat", {"no-repeat", "repeat-x", "repeat-y", "repeat"}},
        {"Combo1",
         "",
         {"none", "solid", "dotted", "dashed", "double", "Groove", "Ridge", "Inset", "OutSet"}},
    };
    for (const Combo& c : combos) {
        QComboBox* combo = child<QComboBox>(&window, c.name);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentText(), c.start) << c.name;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        EXPECT_EQ(items, c.items) << c.name;
    }
}

TEST(TablesWindow, ASwatchClickRebuildsTheCode) {
    Form8 window;
    clickButton(&window, "Command5");  // background row, swatch 3
    // The swatch writes its colour into BGC, and the code is rebuilt from that field.
    EXPECT_EQ(child<QLineEdit>(&window, "BGC")->text(), "FF0066");
    EXPECT_EQ(output(&window, "Text4"),
              kTableOpen + "Table, Td{ } table table table{ background-color:FF0066; </Style>");

    // With a border colour but no style or thickness typed, the code carries "border-style:;" and
    // "border-width:0px", so an empty thickness becomes 0px.
    clickButton(&window, "Command25");  // border row, swatch 11
    EXPECT_EQ(child<QLineEdit>(&window, "Text2")->text(), "999999");
    EXPECT_EQ(output(&window, "Text4"),
              kTableOpen +
                  "Table, Td{ } table table table{ background-color:FF0066; "
                  "border-color:999999; border-style:; border-width:0px; }  table table "
                  "table table, table table table td{ border-style:none;} </Style>");
}

TEST(TablesWindow, ComboChoicesAndTypedWordsReachTheCode) {
    Form8 window;
    typeInto(&window, "Text2", "000000");
    // A choice from the list: Down in a combo with no current entry picks the first one.
    QTest::keyClick(child<QComboBox>(&window, "Combo1"), Qt::Key_Down);
    EXPECT_EQ(child<QComboBox>(&window, "Combo1")->currentText(), "none");
    EXPECT_NE(output(&window, "Text4").indexOf("border-style:none; border-width:0px"), -1)
        << output(&window, "Text4").toStdString();

    // Text typed into the combo's edit line reaches the code just as a list choice does.
    clearField(&window, "Combo1");
    typeInto(&window, "Combo1", "wavy");
    EXPECT_NE(output(&window, "Text4").indexOf("border-color:000000; border-style:wavy; "), -1)
        << output(&window, "Text4").toStdString();
}

// BGC is filled first so the baseline is not empty. Each field in turn is typed and then cleared,
// and the baseline must return each time.
TEST(TablesWindow, ClearingAFieldRemovesItsFragment) {
    Form8 window;
    typeInto(&window, "BGC", "000000");
    const QString before = output(&window, "Text4");
    struct Edit {
        const char* field;
        const char* text;
    };
    for (const Edit& e : {Edit{"Text1", "5"}, Edit{"Text3", "a.gif"}, Edit{"Text2", "FFFFFF"},
                          Edit{"Text5", "2"}}) {
        typeInto(&window, e.field, e.text);
        EXPECT_NE(output(&window, "Text4"), before) << e.field;
        clearField(&window, e.field);
        EXPECT_EQ(output(&window, "Text4"), before) << e.field;
    }
}

// filter takes the typed number while opacity takes it divided by 100: 100 gives 1, and 5 gives
// 0.05.
TEST(TablesWindow, OpacityOfOneHundredIsWholeAndFiveIsFivePercent) {
    Form8 window;
    typeInto(&window, "Text1", "100");
    EXPECT_EQ(output(&window, "Text4"),
              kTableOpen + "filter:100; opacity:1; -moz-opacity:1; </Style>");
    clearField(&window, "Text1");
    typeInto(&window, "Text1", "5");
    EXPECT_EQ(output(&window, "Text4"),
              kTableOpen + "filter:5; opacity:0.05; -moz-opacity:0.05; </Style>");
}

// --- Scroll Bars -------------------------------------------------------------------------

TEST(ScrollBarsWindow, ASwatchClickRebuildsTheCode) {
    Form9 window;
    // Even with nothing chosen, the scroll-bar code holds a closing brace.
    EXPECT_EQ(output(&window, "Text5"), "<Style type=\"text/css\"> } </style>");

    clickButton(&window, "Command38");  // arrow row, swatch 0
    EXPECT_EQ(child<QLineEdit>(&window, "Text4")->text(), "000000");
    EXPECT_EQ(output(&window, "Text5"),
              "<Style type=\"text/css\"> scrollbar-arrow-color:000000;} </style>");

    // A second swatch of the same row leaves only its own colour.
    clickButton(&window, "Command2");   // track, 000000
    clickButton(&window, "Command13");  // track, 999999
    // The track colour brings in the "body{" prefix, and the arrow colour follows after it.
    EXPECT_EQ(output(&window, "Text5"),
              "<Style type=\"text/css\"> body{ scrollbar-track-color:999999; "
              "scrollbar-arrow-color:000000;} </style>");
}

// Swatch s of row r is CommandN with N = 2 + 12r + s, so swatch 4 of rows 0 to 3 gives 6, 18, 30
// and 42.
TEST(ScrollBarsWindow, EachRowFillsItsOwnField) {
    Form9 window;
    struct Row {
        const char* button;
        const char* field;
        QString colour;
    };
    // Swatch 4 of each row: the buttons are numbered on across the rows.
    for (const Row& r :
         {Row{"Command6", "Text1", "FF6600"}, Row{"Command18", "Text2", "FF6600"},
          Row{"Command30", "Text3", "FF6600"}, Row{"Command42", "Text4", "FF6600"}}) {
        clickButton(&window, r.button);
        EXPECT_EQ(child<QLineEdit>(&window, r.field)->text(), r.colour) << r.button;
    }
    // Four fields produce seven properties. base-color stays 333333 while the other six take the
    // swatch colour.
    EXPECT_EQ(output(&window, "Text5"),
              "<Style type=\"text/css\"> body{ scrollbar-track-color:FF6600; "
              "scrollbar-face-color:FF6600; scrollbar-highlight-color:FF6600; "
              "scrollbar-base-color:333333; scrollbar-darkShadow-color:FF6600; "
              "scrollbar-shadow-color:FF6600; scrollbar-arrow-color:FF6600;} </style>");

    // Clearing the track colour drops "body{" too, and the face colour then comes first.
    clearField(&window, "Text1");
    EXPECT_EQ(output(&window, "Text5").indexOf("body{"), -1);
    EXPECT_TRUE(output(&window, "Text5")
                    .startsWith("<Style type=\"text/css\"> scrollbar-face-color:FF6600; "));
}

// --- Layout and the main window's menu ---------------------------------------------------

TEST(WidgetWindows, SwatchRowsStandWhereTheyWereDrawn) {
    // Swatch positions are given in twips and converted with ui::px. Swatch 11 of a row sits 1320
    // twips right of swatch 0 at the same top.
    Form8 tables;
    Form9 scrollBars;
    struct Swatch {
        QWidget* window;
        const char* button;
        int leftTwips, topTwips;  // of the button
    };
    const Swatch swatches[] = {
        {&tables, "Command2", 3720, 600},          {&tables, "Command14", 3720, 2400},
        {&tables, "Command25", 3720 + 1320, 2400}, {&scrollBars, "Command2", 2640, 480},
        {&scrollBars, "Command14", 2640, 840},     {&scrollBars, "Command26", 2640, 1200},
        {&scrollBars, "Command38", 2640, 1560},    {&scrollBars, "Command49", 2640 + 1320, 1560},
    };
    for (const Swatch& s : swatches) {
        QPushButton* button = child<QPushButton>(s.window, s.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->pos(), QPoint(ui::px(s.leftTwips), ui::px(s.topTwips)))
            << s.window->objectName().toStdString() << " " << s.button;
    }
}

// Each caption's object name is "label:" followed by its text. Its buddy must be the field it
// names, and it must stand left of that field or wholly above it.
TEST(WidgetWindows, CaptionsNameTheirFields) {
    Form5 music;
    Form7 picture;
    Form8 tables;
    Form9 scrollBars;
    struct Caption {
        QWidget* window;
        const char* text;
        const char* field;
    };
    const Caption captions[] = {
        {&music, "Music URL", "Text1"},
        {&picture, "Image URL", "Text1"},
        {&picture, "Height", "Text2"},
        {&picture, "Width", "Text3"},
        {&picture, "Link", "Text4"},
        {&picture, "Code :", "Text5"},
        {&tables, "Background Color", "BGC"},
        {&tables, "Opacity", "Text1"},
        {&tables, "Background Image URL", "Text3"},
        {&tables, "Background Image Position", "Combo2"},
        {&tables, "Image Tiled", "Combo3"},
        {&tables, "Border Color", "Text2"},
        {&tables, "Border Style", "Combo1"},
        {&tables, "Border Thickness", "Text5"},
        {&scrollBars, "Track Color", "Text1"},
        {&scrollBars, "Outline Color", "Text2"},
        {&scrollBars, "Face Color", "Text3"},
        {&scrollBars, "Arrow Color", "Text4"},
    };
    for (const Caption& c : captions) {
        const QString name = QStringLiteral("label:%1").arg(c.text);
        QLabel* label = c.window->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->buddy(), c.window->findChild<QWidget*>(c.field)) << c.text;
        // A caption stands left of its field, or above the output box.
        const QRect field = label->buddy()->geometry();
        EXPECT_TRUE(label->geometry().right() < field.left() ||
                    label->geometry().bottom() < field.top())
            << c.text;
    }
    // The captions beside the narrow boxes and the size note.
    EXPECT_EQ(child<QLabel>(&tables, "label:%")->text(), "%");
    EXPECT_EQ(child<QLabel>(&tables, "label:px")->text(), "px");
    EXPECT_EQ(child<QLabel>(&picture, "label:Leave blank for origional size")->text(),
              "Leave blank for origional size");
    const char* const checks[][2] = {
        {"Check1", "Auto Play"}, {"Check2", "Loop"}, {"Check3", "Hidden"}};
    // The three music check boxes start unticked with these captions.
    for (const auto& [name, text] : checks) {
        EXPECT_EQ(child<QCheckBox>(&music, name)->text(), text);
        EXPECT_FALSE(child<QCheckBox>(&music, name)->isChecked());
    }
}

// Each menu action opens a top-level child of Form1 with the given caption and no maximize button.
// The window's size is the drawn size in twips plus kCopyRowTwips.
TEST(WidgetWindows, MenuItemsShowOneInstanceEach) {
    Form1 main;
    struct Item {
        QAction* action;
        const char* window;
        const char* caption;
        int widthTwips, heightTwips;
    };
    const Item items[] = {
        {main.Music, "Form5", "Add Music", 4440, 2565},
        {main.Picture, "Form7", "Add Image", 4680, 3195},
        {main.Tables, "Form8", "Tables", 6240, 6000},
        {main.Scroll, "Form9", "Scroll Bars", 4410, 3885},
    };
    for (const Item& item : items) {
        ASSERT_TRUE(item.action->isEnabled()) << item.window;
        item.action->trigger();
        QWidget* shown = main.findChild<QWidget*>(item.window);
        ASSERT_NE(shown, nullptr) << item.window;
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->isWindow());
        EXPECT_EQ(shown->windowTitle(), item.caption);
        // One row taller than drawn, for "Copy Code".
        EXPECT_EQ(shown->size(),
                  QSize(ui::px(item.widthTwips), ui::px(item.heightTwips + ui::kCopyRowTwips)));
        EXPECT_FALSE(shown->windowFlags() & Qt::WindowMaximizeButtonHint);

        // Choosing the item again keeps the open window as it is.
        QLineEdit* field = shown->findChild<QLineEdit*>("Text1");
        ASSERT_NE(field, nullptr);
        // If the second trigger made a new window or reset this one, "kept" would be lost or a
        // second child would appear.
        field->setText("kept");
        item.action->trigger();
        EXPECT_EQ(main.findChildren<QWidget*>(item.window).size(), 1) << item.window;
        EXPECT_EQ(field->text(), "kept");
    }
}

// Closing a tables window and flushing deferred deletes destroys it. The next trigger shows a
// blank window with empty BGC and bare code.
TEST(WidgetWindows, ClosingAWindowDiscardsItsFields) {
    Form1 main;
    main.Tables->trigger();
    QPointer<QWidget> first = main.findChild<QWidget*>("Form8");
    ASSERT_FALSE(first.isNull());
    typeInto(first, "BGC", "000000");
    first->close();
    // Processes the pending deletion now so that the guarded pointer can be checked for null
    // straight away.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    main.Tables->trigger();
    QWidget* second = main.findChild<QWidget*>("Form8");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(child<QLineEdit>(second, "BGC")->text(), "");
    EXPECT_EQ(output(second, "Text4"), kTableOpen + "</Style>");
}

}  // namespace
}  // namespace quillbrook
