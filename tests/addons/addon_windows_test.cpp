/*
 * Drives the Add Music, Add Image, Tables and Scroll Bars windows through the testing helpers,
 * which type, clear, tick, click buttons by name and pick from lists. Most checks compare the
 * exact text left in each code box. Each window also gets an expectEachChangeRebuilds run, given
 * its code box, an empty fields struct, the generator, and changes that pair an action on the
 * window with the field edit it stands for. The last group checks swatch positions, caption
 * buddies and placement. It also checks how the main window's menu opens, keeps and discards each
 * window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "addons/music_window.h"
#include "addons/picture_window.h"
#include "addons/scroll_bar_code.h"
#include "addons/scroll_bars_window.h"
#include "addons/snippet_code.h"
#include "addons/table_code.h"
#include "addons/tables_window.h"
#include "app/main_window.h"
#include "ui/copy_button.h"
#include "ui/readability_note.h"
#include "window_controls.h"

namespace quillbrook {
namespace {

using testing::clearField;
using testing::clickButton;
using testing::clickMark;
using testing::codeText;
using testing::control;
using testing::expectEachChangeRebuilds;
using testing::FieldChange;
using testing::pickFromList;
using testing::retype;
using testing::typeInto;

// --- Add Music ---------------------------------------------------------------------------

const QString kEmbed = "<br><br><Embed allowscriptaccess = \"never\" src=\"";

TEST(MusicWindow, BuildsAtOpeningAndOnEveryInput) {
    Form5 window;
    // The empty src still gets its closing quote and the trailing breaks.
    EXPECT_EQ(codeText(&window, "Text2"), kEmbed + "\"><br><br>");

    // Ticking Hidden (Check3) before Auto Play (Check1) still gives autostart first and height=0
    // width=0 after, so fragment order follows the generator, not the clicks.
    typeInto(&window, "Text1", "song.mp3");
    EXPECT_EQ(codeText(&window, "Text2"), kEmbed + "song.mp3\"><br><br>");

    testing::clickMark(&window, "Check3");
    testing::clickMark(&window, "Check1");
    EXPECT_EQ(codeText(&window, "Text2"),
              kEmbed + "song.mp3\" autostart = \"true\" height=0 width=0><br><br>");
}

TEST(MusicWindow, TickingAndClearingABoxGivesBackTheEarlierText) {
    Form5 window;
    // Auto Play is ticked first so the base text is not the bare embed; Loop and Hidden must each
    // change it when ticked and restore it exactly when cleared.
    typeInto(&window, "Text1", "song.mp3");
    testing::clickMark(&window, "Check1");
    const QString before = codeText(&window, "Text2");
    for (const char* box : {"Check2", "Check3"}) {
        testing::clickMark(&window, box);
        EXPECT_NE(codeText(&window, "Text2"), before) << box << " ticked";
        testing::clickMark(&window, box);
        EXPECT_EQ(codeText(&window, "Text2"), before) << box << " cleared";
    }
}

TEST(MusicWindow, EveryFieldRebuildsTheCode) {
    Form5 w;
    w.show();
    using Change = FieldChange<MusicFields>;
    // The last change clears Check1 again, so a box going back to false must rebuild too.
    expectEachChangeRebuilds(w.Text2, MusicFields{}, generateMusicCode,
                             {Change{"Text1 typed", [&] { typeInto(w.Text1, "song.mp3"); },
                                     [](MusicFields& f) { f.Text1 = "song.mp3"; }},
                              Change{"Check1 ticked", [&] { clickMark(w.Check1); },
                                     [](MusicFields& f) { f.Check1 = true; }},
                              Change{"Check2 ticked", [&] { clickMark(w.Check2); },
                                     [](MusicFields& f) { f.Check2 = true; }},
                              Change{"Check3 ticked", [&] { clickMark(w.Check3); },
                                     [](MusicFields& f) { f.Check3 = true; }},
                              Change{"Check1 cleared", [&] { clickMark(w.Check1); },
                                     [](MusicFields& f) { f.Check1 = false; }}});
}

// --- Add Image ---------------------------------------------------------------------------

TEST(PictureWindow, StaysEmptyUntilTheFirstInput) {
    Form7 window;
    // Form7 does not generate at construction, so the box is empty rather than a bare image tag.
    EXPECT_EQ(codeText(&window, "Text5"), "");
    typeInto(&window, "Text1", "p");
    // A single letter is enough for the whole image line: breaks, the img tag with that src,
    // breaks.
    EXPECT_EQ(codeText(&window, "Text5"), "<br><br><img src=\"p\"><br><br>");
}

TEST(PictureWindow, ClearingAFieldRemovesItsFragment) {
    Form7 window;
    typeInto(&window, "Text1", "pic.jpg");
    const QString plain = codeText(&window, "Text5");
    typeInto(&window, "Text2", "100");
    // Height joins after a comma inside the tag; clearing the field must leave no trace of it.
    EXPECT_EQ(codeText(&window, "Text5"), "<br><br><img src=\"pic.jpg\", height=100><br><br>");
    clearField(&window, "Text2");
    EXPECT_EQ(codeText(&window, "Text5"), plain);

    // The link wraps the image in an anchor; typed and then cleared, it too gives back the plain
    // line.
    typeInto(&window, "Text4", "page.html");
    clearField(&window, "Text4");
    EXPECT_EQ(codeText(&window, "Text5"), plain);
}

TEST(PictureWindow, TheOrderOfTypingDoesNotMatter) {
    // Two windows get the same four values in different orders and must produce the same code,
    // anchor outside, height before width.
    Form7 first, second;
    typeInto(&first, "Text1", "pic.jpg");
    typeInto(&first, "Text2", "1");
    typeInto(&first, "Text3", "2");
    typeInto(&first, "Text4", "l");
    typeInto(&second, "Text4", "l");
    typeInto(&second, "Text3", "2");
    typeInto(&second, "Text1", "pic.jpg");
    typeInto(&second, "Text2", "1");
    EXPECT_EQ(codeText(&first, "Text5"),
              "<br><br><a href=\"l\"><img src=\"pic.jpg\", height=1, width=2></a><br><br>");
    EXPECT_EQ(codeText(&second, "Text5"), codeText(&first, "Text5"));
}

TEST(PictureWindow, EveryFieldRebuildsTheCode) {
    Form7 w;
    w.show();
    using Change = FieldChange<PictureFields>;
    expectEachChangeRebuilds(w.Text5, PictureFields{}, generatePictureCode,
                             {Change{"Text1 typed", [&] { typeInto(w.Text1, "pic.jpg"); },
                                     [](PictureFields& f) { f.Text1 = "pic.jpg"; }},
                              Change{"Text2 typed", [&] { typeInto(w.Text2, "100"); },
                                     [](PictureFields& f) { f.Text2 = "100"; }},
                              Change{"Text3 typed", [&] { typeInto(w.Text3, "200"); },
                                     [](PictureFields& f) { f.Text3 = "200"; }},
                              Change{"Text4 typed", [&] { typeInto(w.Text4, "page.html"); },
                                     [](PictureFields& f) { f.Text4 = "page.html"; }}});
}

// --- Tables ------------------------------------------------------------------------------

const QString kTableOpen = "<Style type=\"text/css\"> ";

TEST(TablesWindow, StartValuesAndLists) {
    Form8 window;
    // Only the style tags show at opening, though Combo2 and Combo3 already hold Top Left and
    // no-repeat.
    EXPECT_EQ(codeText(&window, "Text4"), kTableOpen + "</Style>");

    struct Combo {
        const char* name;
        QString start;
        QStringList items;
    };
    // Lists and start texts must match kPositions, kTilings and kBorderStyles, including Combo1's
    // empty start.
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
        QComboBox* combo = control<QComboBox>(&window, c.name);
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
    // The swatch fills BGC with a bare hex value, and the code shows it without a hash.
    EXPECT_EQ(control<QLineEdit>(&window, "BGC")->text(), "FF0066");
    EXPECT_EQ(codeText(&window, "Text4"),
              kTableOpen + "Table, Td{ } table table table{ background-color:FF0066; </Style>");

    clickButton(&window, "Command25");  // border row, swatch 11
    EXPECT_EQ(control<QLineEdit>(&window, "Text2")->text(), "999999");
    // Once a border colour is set, the border rule appears with an empty style and a 0px width,
    // plus a nested rule with style none.
    EXPECT_EQ(codeText(&window, "Text4"),
              kTableOpen +
                  "Table, Td{ } table table table{ background-color:FF0066; "
                  "border-color:999999; border-style:; border-width:0px; }  table table "
                  "table table, table table table td{ border-style:none;} </Style>");
}

TEST(TablesWindow, ComboChoicesAndTypedWordsReachTheCode) {
    Form8 window;
    typeInto(&window, "Text2", "000000");
    // A choice from the list: Down in a combo with no current entry picks the first one.
    QTest::keyClick(control<QComboBox>(&window, "Combo1"), Qt::Key_Down);
    EXPECT_EQ(control<QComboBox>(&window, "Combo1")->currentText(), "none");
    // The picked style lands just before the width, which stays 0px while Text5 is empty.
    EXPECT_NE(codeText(&window, "Text4").indexOf("border-style:none; border-width:0px"), -1)
        << codeText(&window, "Text4").toStdString();

    // Combo1 is editable: clearing it and typing a word not in the list puts that word into the
    // code as it stands.
    clearField(&window, "Combo1");
    typeInto(&window, "Combo1", "wavy");
    EXPECT_NE(codeText(&window, "Text4").indexOf("border-color:000000; border-style:wavy; "), -1)
        << codeText(&window, "Text4").toStdString();
}

TEST(TablesWindow, ClearingAFieldRemovesItsFragment) {
    Form8 window;
    // BGC is set first so the base text is not the bare tags; each of the other four fields must
    // change it when typed and give it back exactly when cleared.
    typeInto(&window, "BGC", "000000");
    const QString before = codeText(&window, "Text4");
    struct Edit {
        const char* field;
        const char* text;
    };
    for (const Edit& e : {Edit{"Text1", "5"}, Edit{"Text3", "a.gif"}, Edit{"Text2", "FFFFFF"},
                          Edit{"Text5", "2"}}) {
        typeInto(&window, e.field, e.text);
        EXPECT_NE(codeText(&window, "Text4"), before) << e.field;
        clearField(&window, e.field);
        EXPECT_EQ(codeText(&window, "Text4"), before) << e.field;
    }
}

TEST(TablesWindow, OpacityOfOneHundredIsWholeAndFiveIsFivePercent) {
    Form8 window;
    typeInto(&window, "Text1", "100");
    // Opacity is a percentage: 100 gives filter:100 and opacity 1, and 5 gives filter:5 and 0.05,
    // the value divided by 100.
    EXPECT_EQ(codeText(&window, "Text4"),
              kTableOpen + "filter:100; opacity:1; -moz-opacity:1; </Style>");
    // Cleared before the second value so the field holds only 5.
    clearField(&window, "Text1");
    typeInto(&window, "Text1", "5");
    EXPECT_EQ(codeText(&window, "Text4"),
              kTableOpen + "filter:5; opacity:0.05; -moz-opacity:0.05; </Style>");
}

TEST(TablesWindow, EveryFieldRebuildsTheCode) {
    Form8 w;
    w.show();
    using Change = FieldChange<TableFields>;
    // Covers swatch clicks, list picks and typing in each combo; retype is used where an earlier
    // change already filled the field, as with BGC after swatch 3.
    expectEachChangeRebuilds(
        w.Text4, TableFields{}, generateTableCode,
        {Change{"BGC swatch 3", [&] { clickButton(&w, "Command5"); },
                [](TableFields& f) { f.BGC = "FF0066"; }},
         Change{"Text1 typed", [&] { typeInto(w.Text1, "50"); },
                [](TableFields& f) { f.Text1 = "50"; }},
         Change{"Text3 typed", [&] { typeInto(w.Text3, "a.gif"); },
                [](TableFields& f) { f.Text3 = "a.gif"; }},
         Change{"Combo2 picked", [&] { pickFromList(w.Combo2, "Center Right"); },
                [](TableFields& f) { f.Combo2 = "Center Right"; }},
         Change{"Combo3 picked", [&] { pickFromList(w.Combo3, "repeat-y"); },
                [](TableFields& f) { f.Combo3 = "repeat-y"; }},
         Change{"Text2 swatch 11", [&] { clickButton(&w, "Command25"); },
                [](TableFields& f) { f.Text2 = "999999"; }},
         Change{"Combo1 picked", [&] { pickFromList(w.Combo1, "dashed"); },
                [](TableFields& f) { f.Combo1 = "dashed"; }},
         Change{"Text5 typed", [&] { typeInto(w.Text5, "3"); },
                [](TableFields& f) { f.Text5 = "3"; }},
         Change{"Combo1 typed", [&] { retype(w.Combo1, "wavy"); },
                [](TableFields& f) { f.Combo1 = "wavy"; }},
         Change{"Combo2 typed", [&] { retype(w.Combo2, "50% 50%"); },
                [](TableFields& f) { f.Combo2 = "50% 50%"; }},
         Change{"Combo3 typed", [&] { retype(w.Combo3, "space"); },
                [](TableFields& f) { f.Combo3 = "space"; }},
         Change{"BGC typed", [&] { retype(w.BGC, "123456"); },
                [](TableFields& f) { f.BGC = "123456"; }}});
}

// --- Scroll Bars -------------------------------------------------------------------------

TEST(ScrollBarsWindow, ASwatchClickRebuildsTheCode) {
    Form9 window;
    // With every field empty the output still holds the style tags and a lone closing brace.
    EXPECT_EQ(codeText(&window, "Text5"), "<Style type=\"text/css\"> } </style>");

    clickButton(&window, "Command38");  // arrow row, swatch 0
    // Arrow swatches start at Command38, and swatch 0 gives 000000; only the arrow property
    // appears, inside a body rule.
    EXPECT_EQ(control<QLineEdit>(&window, "Text4")->text(), "000000");
    EXPECT_EQ(codeText(&window, "Text5"),
              "<Style type=\"text/css\"> body{ scrollbar-arrow-color:000000;} </style>");

    // A second swatch of the same row leaves only its own colour.
    clickButton(&window, "Command2");   // track, 000000
    // Command2 and Command13 are track swatches 0 and 11; the second click replaces the field
    // text, so only 999999 stays, listed before the arrow colour.
    clickButton(&window, "Command13");  // track, 999999
    EXPECT_EQ(codeText(&window, "Text5"),
              "<Style type=\"text/css\"> body{ scrollbar-track-color:999999; "
              "scrollbar-arrow-color:000000;} </style>");
}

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
        EXPECT_EQ(control<QLineEdit>(&window, r.field)->text(), r.colour) << r.button;
    }
    // Four fields give seven body properties plus an html scrollbar-color rule; base colour 333333
    // is present though no field holds it.
    EXPECT_EQ(codeText(&window, "Text5"),
              "<Style type=\"text/css\"> body{ scrollbar-track-color:FF6600; "
              "scrollbar-face-color:FF6600; scrollbar-highlight-color:FF6600; "
              "scrollbar-base-color:333333; scrollbar-darkShadow-color:FF6600; "
              "scrollbar-shadow-color:FF6600; scrollbar-arrow-color:FF6600;} html{ "
              "scrollbar-color:#FF6600 #FF6600; } </style>");

    // Without a track colour the root rule goes, the body rule stays.
    clearField(&window, "Text1");
    EXPECT_EQ(codeText(&window, "Text5").indexOf("html{"), -1);
    // The remaining body rule then begins with the face colour.
    EXPECT_TRUE(codeText(&window, "Text5")
                    .startsWith("<Style type=\"text/css\"> body{ scrollbar-face-color:FF6600; "));
}

TEST(ScrollBarsWindow, EveryFieldRebuildsTheCode) {
    Form9 w;
    w.show();
    using Change = FieldChange<ScrollBarFields>;
    // Button numbers are the row's first button plus the swatch: 2 + 2 = 4, 14 + 5 = 19, 26 + 8 =
    // 34, 38 + 11 = 49.
    expectEachChangeRebuilds(w.Text5, ScrollBarFields{}, generateScrollBarCode,
                             {Change{"Text1 swatch 2", [&] { clickButton(&w, "Command4"); },
                                     [](ScrollBarFields& f) { f.Text1 = "FF0000"; }},
                              Change{"Text2 swatch 5", [&] { clickButton(&w, "Command19"); },
                                     [](ScrollBarFields& f) { f.Text2 = "FFFF00"; }},
                              Change{"Text3 swatch 8", [&] { clickButton(&w, "Command34"); },
                                     [](ScrollBarFields& f) { f.Text3 = "00FFFF"; }},
                              Change{"Text4 swatch 11", [&] { clickButton(&w, "Command49"); },
                                     [](ScrollBarFields& f) { f.Text4 = "999999"; }},
                              Change{"Text1 typed", [&] { retype(w.Text1, "111111"); },
                                     [](ScrollBarFields& f) { f.Text1 = "111111"; }},
                              Change{"Text2 typed", [&] { retype(w.Text2, "222222"); },
                                     [](ScrollBarFields& f) { f.Text2 = "222222"; }},
                              Change{"Text3 typed", [&] { retype(w.Text3, "333333"); },
                                     [](ScrollBarFields& f) { f.Text3 = "333333"; }},
                              Change{"Text4 typed", [&] { retype(w.Text4, "444444"); },
                                     [](ScrollBarFields& f) { f.Text4 = "444444"; }}});
}

// --- Layout and the main window's menu ---------------------------------------------------

TEST(WidgetWindows, SwatchRowsStandWhereTheyWereDrawn) {
    Form8 tables;
    Form9 scrollBars;
    struct Swatch {
        QWidget* window;
        const char* button;
        int leftTwips, topTwips;  // of the button
    };
    // Each swatch sits 120 twips below its field's top (tables row 1 at 480, scroll row 0 at 360),
    // and swatch 11 sits 11 * 120 = 1320 twips right of swatch 0.
    const Swatch swatches[] = {
        {&tables, "Command2", 3720, 600},          {&tables, "Command14", 3720, 2400},
        {&tables, "Command25", 3720 + 1320, 2400}, {&scrollBars, "Command2", 2640, 480},
        {&scrollBars, "Command14", 2640, 840},     {&scrollBars, "Command26", 2640, 1200},
        {&scrollBars, "Command38", 2640, 1560},    {&scrollBars, "Command49", 2640 + 1320, 1560},
    };
    for (const Swatch& s : swatches) {
        QPushButton* button = control<QPushButton>(s.window, s.button);
        ASSERT_NE(button, nullptr);
        // Positions are compared in pixels, both sides converted from twips by ui::px.
        EXPECT_EQ(button->pos(), QPoint(ui::px(s.leftTwips), ui::px(s.topTwips)))
            << s.window->objectName().toStdString() << " " << s.button;
    }
}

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
        // Captions are found by the object name "label:" plus their text, the naming the windows
        // give them.
        const QString name = QStringLiteral("label:%1").arg(c.text);
        QLabel* label = c.window->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_EQ(label->text(), c.text);
        // The buddy must be the named field, so the caption's mnemonic moves focus there.
        EXPECT_EQ(label->buddy(), c.window->findChild<QWidget*>(c.field)) << c.text;
        // A caption stands left of its field, or above the output box.
        const QRect field = label->buddy()->geometry();
        // The caption must be strictly left of or strictly above its field; any overlap fails.
        EXPECT_TRUE(label->geometry().right() < field.left() ||
                    label->geometry().bottom() < field.top())
            << c.text;
    }
    // The captions beside the narrow boxes and the size note.
    EXPECT_EQ(control<QLabel>(&tables, "label:%")->text(), "%");
    EXPECT_EQ(control<QLabel>(&tables, "label:px")->text(), "px");
    EXPECT_EQ(control<QLabel>(&picture, "label:Leave blank for origional size")->text(),
              "Leave blank for origional size");
    // The music boxes' captions from the field table; all must be unticked at opening.
    const char* const checks[][2] = {
        {"Check1", "Auto Play"}, {"Check2", "Loop"}, {"Check3", "Hidden"}};
    for (const auto& [name, text] : checks) {
        EXPECT_EQ(control<QCheckBox>(&music, name)->text(), text);
        EXPECT_FALSE(control<QCheckBox>(&music, name)->isChecked());
    }
}

TEST(WidgetWindows, MenuItemsShowOneInstanceEach) {
    // Form1's menu actions Music, Picture, Tables and Scroll open the four windows.
    Form1 main;
    struct Item {
        QAction* action;
        const char* window;
        const char* caption;
        int widthTwips, heightTwips;
    };
    // Sizes are the drawn twips; Tables and Scroll Bars add one and two note rows.
    const Item items[] = {
        {main.Music, "Form5", "Add Music", 4440, 2565},
        {main.Picture, "Form7", "Add Image", 4680, 3195},
        {main.Tables, "Form8", "Tables", 6240, 6000 + ui::noteRowTwips(1)},
        {main.Scroll, "Form9", "Scroll Bars", 4410, 3885 + ui::noteRowTwips(2)},
    };
    for (const Item& item : items) {
        ASSERT_TRUE(item.action->isEnabled()) << item.window;
        item.action->trigger();
        // The window is looked up as a child of the main window by its object name.
        QWidget* shown = main.findChild<QWidget*>(item.window);
        ASSERT_NE(shown, nullptr) << item.window;
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->isWindow());
        EXPECT_EQ(shown->windowTitle(), item.caption);
        // One row taller than drawn, for "Copy Code" (and the two add-ons' readability notes).
        EXPECT_EQ(shown->size(),
                  QSize(ui::px(item.widthTwips), ui::px(item.heightTwips + ui::kCopyRowTwips)));
        // The secondary windows offer no maximise button.
        EXPECT_FALSE(shown->windowFlags() & Qt::WindowMaximizeButtonHint);

        // Choosing the item again keeps the open window as it is.
        QLineEdit* field = shown->findChild<QLineEdit*>("Text1");
        ASSERT_NE(field, nullptr);
        // A marker in Text1 shows whether the second trigger brings back the same window or builds
        // a new one.
        field->setText("kept");
        item.action->trigger();
        // Still one child of that name and the marker kept, so the item reuses the open window.
        EXPECT_EQ(main.findChildren<QWidget*>(item.window).size(), 1) << item.window;
        EXPECT_EQ(field->text(), "kept");
    }
}

TEST(WidgetWindows, ClosingAWindowDiscardsItsFields) {
    // The reverse of reuse: once closed, the window is deleted and a later trigger builds a fresh
    // one.
    Form1 main;
    main.Tables->trigger();
    // QPointer turns null when its widget is deleted, which the check after closing relies on.
    QPointer<QWidget> first = main.findChild<QWidget*>("Form8");
    ASSERT_FALSE(first.isNull());
    typeInto(first, "BGC", "000000");
    first->close();
    // Runs the queued deleteLater deletions now; without this, close leaves them until the event
    // loop runs again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    main.Tables->trigger();
    QWidget* second = main.findChild<QWidget*>("Form8");
    ASSERT_NE(second, nullptr);
    // The new window has an empty BGC and bare style tags, so nothing carried over from the first.
    EXPECT_EQ(control<QLineEdit>(second, "BGC")->text(), "");
    EXPECT_EQ(codeText(second, "Text4"), kTableOpen + "</Style>");
}

}  // namespace
}  // namespace quillbrook
