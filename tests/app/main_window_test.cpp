/*
 * Drives the main settings window, Form1, through Qt's test tools and checks its layout, colour
 * swatches, menus, keys, code windows, preview and file loading. A fixture builds and shows a
 * Form1 for each of its tests, and it can click a push button by object name. Helpers flush
 * deferred deletions so closed windows are really gone, and run the application's event loop with
 * a half-second limit so that an exit can be seen as a return code. Most tests change controls the
 * way a user would, then compare settings() or a code box with the matching generator's output. A
 * derived fixture writes a good and a truncated settings file to a temporary folder for the
 * opening and dropping tests, and a last test checks that layouts widen under a wider font.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <memory>

#include "app/code_window.h"
#include "falling_text/falling_text_window.h"
#include "file_drop.h"
#include "friends/friend_editor_window.h"
#include "message_catcher.h"
#include "sample_settings.h"
#include "settings_files/file_browser_window.h"
#include "settings_files/settings_file.h"
#include "style/page_style_fields.h"
#include "temp_dir.h"
#include "ui/code_box.h"
#include "ui/field_controls.h"
#include "window_controls.h"

namespace quillbrook {
namespace {

using testing::control;

// Windows closed with deferred deletion are destroyed only when these posted events run; tests
// call this after close() so that a guarded pointer such as form1.form2 reads null and the next
// open builds a fresh window.
void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Runs the application's event loop after doing something; returns its exit code: 0 when
// that something ended the run, -1 when nothing did within half a second.
template <class Action>
int runApplicationAfter(Action action) {
    // A zero-delay single shot is queued before exec() starts, so the action runs only once the
    // loop below is running; an exit it causes therefore ends this exec() call.
    QTimer::singleShot(0, qApp, action);
    // The timer lives on this function's stack, so it is destroyed on return and cannot end a
    // later run by firing late.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
    timeout.start(500);
    // Returns the code passed to exit(): 0 from a normal quit such as File > Exit, or -1 from the
    // timeout above.
    return QApplication::exec();
}

class MainWindowTest : public ::testing::Test {
  protected:
    // The window is shown before each test because geometry, grabbing pixels and keyboard focus
    // all act on a visible window.
    void SetUp() override { form1.show(); }
    void clickButton(const char* name) {
        // control<QPushButton> looks the button up by object name, so a wrong name yields a null
        // pointer rather than a compile error.
        QTest::mouseClick(control<QPushButton>(&form1, name), Qt::LeftButton);
    }
    Form1 form1;
};

TEST_F(MainWindowTest, GeometryCaptionsAndStartValues) {
    EXPECT_EQ(form1.windowTitle(), "Quillbrook V 1.4.2.1");
    // As drawn, and a row under "Get Code!" for the readability note.
    EXPECT_EQ(form1.centralWidget()->size(), QSize(434, 526 + 23));
    // Equal minimum and maximum sizes make the window a fixed size, and the next check confirms it
    // offers no maximize button.
    EXPECT_EQ(form1.minimumSize(), form1.maximumSize());
    EXPECT_FALSE(form1.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form1.BGC->geometry(), QRect(136, 40, 81, 19));
    EXPECT_EQ(form1.Text1->geometry(), QRect(136, 64, 201, 19));
    EXPECT_EQ(form1.Combo1->geometry(), QRect(136, 88, 121, 21));
    EXPECT_EQ(form1.Combo8->geometry(), QRect(136, 448, 121, 21));
    EXPECT_EQ(form1.Check[4]->geometry(), QRect(320, 408, 81, 17));   // Check5, Crossed Out
    EXPECT_EQ(form1.Check[11]->geometry(), QRect(136, 424, 81, 17));  // Check12, Bold
    EXPECT_EQ(form1.Command1->geometry(), QRect(168, 480, 81, 33));
    EXPECT_EQ(form1.Command1->text(), "Get Code!");
    EXPECT_EQ(form1.Check[4]->text(), "Crossed Out");
    EXPECT_EQ(form1.Combo5->currentText(), "Normal");
    EXPECT_EQ(form1.Combo5->count(), 7);
    EXPECT_EQ(form1.Combo5->itemText(0), "Arial");
    EXPECT_EQ(form1.Combo4->itemText(9), "72pt");
    EXPECT_EQ(form1.Combo1->itemText(4), "Center");
    // A new window starts from a default-constructed PageStyleSettings, unlike File > New, which
    // sets PageStyleSettings::emptied().
    EXPECT_EQ(form1.settings(), PageStyleSettings{});
}

TEST_F(MainWindowTest, SwatchRowsSitBesideTheirFields) {
    // Swatch k of a row: square at field right + 105 twips + 120k, button 120 twips lower.
    const std::pair<QLineEdit*, int> rows[] = {
        {form1.BGC, 2}, {form1.Text2, 14}, {form1.Text3, 26}, {form1.Text4, 38}};
    // Each row has 12 swatches named Command<first + k>; for example, the BGC row runs from
    // Command2 to Command13 and the Text2 row starts at Command14.
    for (const auto& [field, first] : rows) {
        for (int k = 0; k < 12; ++k) {
            auto* button =
                control<QPushButton>(&form1, qPrintable(QString("Command%1").arg(first + k)));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->geometry(),
                      QRect(field->geometry().right() + 1 + 7 + 8 * k, field->y() + 8, 9, 9));
            EXPECT_TRUE(button->text().isEmpty());
        }
    }
    // The squares show the display colours, which differ from the written text for six.
    const QImage shown = form1.centralWidget()->grab().toImage();
    const unsigned int squares[] = {0x000000, 0xFFFFFF, 0xFF0000, 0xFF8080, 0xFF8000, 0xFFFF00,
                                    0x00FF00, 0x00C000, 0x00FFFF, 0x0000C0, 0xC000C0, 0x808080};
    for (const auto& [field, first] : rows) {
        for (int k = 0; k < 12; ++k) {
            // The painted square sits in the field's own row, above its button, so its colour is
            // sampled 4 px into the square and 3 px below the field's top.
            const QPoint centre(field->geometry().right() + 1 + 7 + 8 * k + 4, field->y() + 3);
            EXPECT_EQ(shown.pixelColor(centre), QColor::fromRgb(squares[k])) << first + k;
        }
    }
    // Command5 is the fourth swatch of the BGC row (k = 3). It has no caption, so its accessible
    // name and tooltip are where its written value appears.
    EXPECT_EQ(control<QPushButton>(&form1, "Command5")->accessibleName(),
              "Background Color FF0066");
    EXPECT_EQ(control<QPushButton>(&form1, "Command5")->toolTip(), "Background Color FF0066");
}

TEST_F(MainWindowTest, SwatchClickReplacesTheWholeText) {
    form1.Text3->setText("hotpink");
    // Command29 is k = 3 of the Text3 row (26 + 3). A click replaces the whole text rather than
    // appending, so clicking twice gives the same result.
    clickButton("Command29");
    EXPECT_EQ(form1.Text3->text(), "FF0066");
    clickButton("Command29");
    EXPECT_EQ(form1.Text3->text(), "FF0066");
    clickButton("Command2");
    EXPECT_EQ(form1.BGC->text(), "000000");
    // Command49 is the last swatch of the Text4 row (38 + 11). Text2 stays empty, which shows a
    // swatch writes only its own row's field.
    clickButton("Command49");
    EXPECT_EQ(form1.Text4->text(), "999999");
    EXPECT_EQ(form1.Text2->text(), "");
}

// Get Code builds the code only when it opens the window; an already open window changes only when
// its own Command1 regenerates it.
TEST_F(MainWindowTest, CodeWindowBuildsOnOpenAndOnRegenerateOnly) {
    clickButton("Command1");
    ASSERT_NE(form1.form2, nullptr);
    Form2* code = form1.form2;
    EXPECT_TRUE(code->isVisible());
    EXPECT_EQ(code->windowTitle(), "Code...");
    EXPECT_EQ(code->size(), QSize(351, 280));
    EXPECT_TRUE(code->Text1->isReadOnly());
    EXPECT_EQ(code->Text1->toPlainText().toStdString(), generatePageStyleCode({}));

    QTest::keyClicks(form1.BGC, "FF0000");
    // BGC now holds "FF0000", yet the open window still shows the code built from the default
    // settings.
    form1.Gcode->trigger();  // already open: same window, same text
    EXPECT_EQ(form1.form2, code);
    EXPECT_EQ(code->Text1->toPlainText().toStdString(), generatePageStyleCode({}));

    QTest::mouseClick(code->Command1, Qt::LeftButton);
    PageStyleSettings red;
    red.BGC = "FF0000";
    EXPECT_EQ(code->Text1->toPlainText().toStdString(), generatePageStyleCode(red));

    code->close();
    // After close() and the deferred delete, form2 is null, so the next Gcode trigger builds a new
    // window from the settings as they now stand.
    processDeletes();
    EXPECT_EQ(form1.form2, nullptr);
    form1.Text2->setText("FFFFFF");
    form1.Gcode->trigger();
    ASSERT_NE(form1.form2, nullptr);
    red.Text2 = "FFFFFF";
    EXPECT_EQ(form1.form2->Text1->toPlainText().toStdString(), generatePageStyleCode(red));
}

TEST_F(MainWindowTest, GetCodeShowsTheCodeForEveryField) {
    using Change = testing::FieldChange<PageStyleSettings>;
    // Turns a combo box and one of its entries into a change that picks the entry and writes the
    // same text into the matching settings field.
    auto pick = [](QComboBox* combo, const char* entry, std::string PageStyleSettings::*field) {
        return Change{entry, [combo, entry] { testing::pickFromList(combo, entry); },
                      [entry, field](PageStyleSettings& s) { s.*field = entry; }};
    };
    auto swatch = [this](const char* button, const char* colour,
                         std::string PageStyleSettings::*field) {
        return Change{button, [this, button] { clickButton(button); },
                      [colour, field](PageStyleSettings& s) { s.*field = colour; }};
    };
    // Check numbers start at 1 to match the settings field names, while form1.Check is indexed
    // from 0, hence number - 1; a single mark click is expected to store 1.
    auto tick = [this](int number, int PageStyleSettings::*field) {
        return Change{"Check" + std::to_string(number),
                      [this, number] { testing::clickMark(form1.Check[number - 1]); },
                      [field](PageStyleSettings& s) { s.*field = 1; }};
    };
    using S = PageStyleSettings;
    const Change changes[] = {
        swatch("Command3", "FFFFFF", &S::BGC),
        Change{"Text1 typed", [this] { testing::typeInto(form1.Text1, "bg.gif"); },
               [](S& s) { s.Text1 = "bg.gif"; }},
        pick(form1.Combo1, "Center", &S::Combo1),
        pick(form1.Combo2, "repeat-x", &S::Combo2),
        pick(form1.Combo3, "scroll", &S::Combo3),
        swatch("Command16", "FF0000", &S::Text2),
        pick(form1.Combo4, "12pt", &S::Combo4),
        tick(1, &S::Check1),
        tick(2, &S::Check2),
        tick(3, &S::Check3),
        tick(4, &S::Check4),
        pick(form1.Combo5, "Georgia", &S::Combo5),
        swatch("Command30", "FF6600", &S::Text3),
        swatch("Command47", "000099", &S::Text4),
        pick(form1.Combo6, "8pt", &S::Combo6),
        pick(form1.Combo7, "14pt", &S::Combo7),
        tick(5, &S::Check5),
        tick(6, &S::Check6),
        tick(7, &S::Check7),
        tick(8, &S::Check8),
        tick(9, &S::Check9),
        tick(10, &S::Check10),
        tick(11, &S::Check11),
        tick(12, &S::Check12),
        pick(form1.Combo8, "Arial", &S::Combo8),
    };
    // The changes add up: each step keeps every earlier change in expected, so the final
    // comparison covers all fields together.
    PageStyleSettings expected;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.input();
        change.apply(expected);
        clickButton("Command1");
        ASSERT_NE(form1.form2, nullptr);
        // The window is closed and deleted after each check because a window that is still open
        // would not rebuild its code, as the previous test shows.
        EXPECT_EQ(form1.form2->Text1->toPlainText().toStdString(), generatePageStyleCode(expected));
        form1.form2->close();
        processDeletes();
    }
    EXPECT_EQ(form1.settings(), expected);
}

TEST_F(MainWindowTest, NewEmptiesSettingsButLeavesOpenCodeAlone) {
    // Check9 = 2 is the third state, which a click cannot produce, so setSettings must be able to
    // store it.
    PageStyleSettings s;
    s.BGC = "1";
    s.Check3 = 1;
    s.Check9 = 2;
    form1.setSettings(s);
    clickButton("Command1");
    const QString before = form1.form2->Text1->toPlainText();
    form1.New->trigger();
    EXPECT_EQ(form1.settings(), PageStyleSettings::emptied());
    EXPECT_EQ(form1.Combo1->currentText(), "");
    // Clearing the settings leaves the open code window's text as it was until that window's own
    // Command1 regenerates it.
    EXPECT_EQ(form1.form2->Text1->toPlainText(), before);
    QTest::mouseClick(form1.form2->Command1, Qt::LeftButton);
    EXPECT_EQ(form1.form2->Text1->toPlainText().toStdString(),
              generatePageStyleCode(PageStyleSettings::emptied()));
}

TEST_F(MainWindowTest, ChecksHoldThreeValuesButClicksOnlyTwo) {
    PageStyleSettings s;
    s.Check1 = 2;
    s.Check2 = 1;
    form1.setSettings(s);
    // The value 2 is shown as a partly checked box, and settings() reads it back unchanged.
    EXPECT_EQ(form1.Check[0]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(form1.settings(), s);
    // Starting from the partial state, clicks switch only between 1 and 0; the third state is
    // never reached by clicking.
    QTest::mouseClick(form1.Check[0], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(form1.Check[0]->value(), 1);
    QTest::mouseClick(form1.Check[0], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(form1.Check[0]->value(), 0);
    QTest::mouseClick(form1.Check[0], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(form1.Check[0]->value(), 1);
}

TEST_F(MainWindowTest, MenusAndTheirItems) {
    QStringList titles;
    for (QAction* a : form1.menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&More", "&Hide Things", "&View"}));
    // The View menu holds the Preview action followed by the Profile Page submenu, in that order.
    ASSERT_EQ(form1.View->actions(),
              QList<QAction*>({form1.Preview, form1.ProfilePage->menuAction()}));
    EXPECT_EQ(form1.Preview->text(), "Profile Preview");
    EXPECT_EQ(form1.Preview->shortcut(), QKeySequence(Qt::Key_F5));
    QStringList file;
    for (QAction* a : form1.File->actions()) file << a->text();
    EXPECT_EQ(file, QStringList({"New", "New from Theme...", "Save", "Load", "Open Code...",
                                 "Get Code", "Exit"}));
    // The usual keys on File; none anywhere else but the View menu's.
    QStringList keys;
    for (QAction* a : form1.File->actions()) keys << a->shortcut().toString();
    // The empty strings are the File items that have no key; their positions line up with the item
    // list above.
    EXPECT_EQ(keys, QStringList({"Ctrl+N", "", "Ctrl+S", "Ctrl+O", "", "", "Ctrl+Q"}));
    for (QAction* a : form1.More->actions() + form1.Hide->actions()) {
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    }
}

TEST_F(MainWindowTest, KeyboardAndAssistiveTechnology) {
    auto* label = control<QLabel>(&form1, "label:Background Color");
    EXPECT_EQ(label->buddy(), form1.BGC);
    EXPECT_EQ(form1.BGC->accessibleName(), "Background Color");
    EXPECT_EQ(control<QLabel>(&form1, "label:Link Hover Style")->buddy(), form1.Check[11]);
    // Tab walks the rows top to bottom, each from the left; a swatch row is one stop (its
    // first swatch until another is chosen), its "..." another.
    QApplication::setActiveWindow(&form1);
    // Key events only move focus inside the active window, so the test waits until the window is
    // active before pressing Tab.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
    // The list ends with BGC again, which proves that Tab wraps from Get Code back to the first
    // field.
    const QStringList stops = {
        "BGC",       "Command2",  "PickBGC",   "Text1",     "Combo1",    "Combo2",   "Combo3",
        "Text2",     "Command14", "PickText2", "Combo4",    "Check1",    "Check2",   "Check3",
        "Check4",    "Combo5",    "Text3",     "Command26", "PickText3", "Text4",    "Command38",
        "PickText4", "Combo6",    "Combo7",    "Check8",    "Check7",    "Check6",   "Check5",
        "Check12",   "Check11",   "Check10",   "Check9",    "Combo8",    "Command1", "BGC"};
    form1.BGC->setFocus();
    QStringList walked = {QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, stops);
    // Shift+Tab walks back.
    QTest::keyClick(form1.BGC, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form1.Command1);
    form1.Text1->setFocus();
    QTest::keyClick(form1.Text1, Qt::Key_Tab, Qt::ShiftModifier);
    // Text1 comes after the BGC row's "..." button, so stepping back from Text1 lands on PickBGC
    // and skips over the swatches.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "PickBGC");
    // Alt+F opens "File".
    QTest::keyClick(&form1, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(form1.File->isVisible());
    form1.File->close();
}

TEST_F(MainWindowTest, ExitAndClosingEndTheRun) {
    // With no action the loop runs until the half-second timeout, giving -1; this shows the helper
    // can tell "nothing ended the run" apart from a real exit.
    EXPECT_EQ(runApplicationAfter([] {}), -1);
    EXPECT_EQ(runApplicationAfter([this] { form1.Exit->trigger(); }), 0);
    // Exit has closed the window, so it is shown again before the next run tests plain closing.
    form1.show();
    EXPECT_EQ(runApplicationAfter([this] { form1.close(); }), 0);
}

TEST_F(MainWindowTest, FileMenuShortcuts) {
    QApplication::setActiveWindow(&form1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
    form1.BGC->setFocus();
    QTest::keyClicks(form1.BGC, "123456");

    // The key goes to the focused line edit, yet Ctrl+N still reaches File > New and discards the
    // typed "123456".
    QTest::keyClick(form1.BGC, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form1.settings(), PageStyleSettings::emptied());

    QTest::keyClick(&form1, Qt::Key_S, Qt::ControlModifier);
    // form3 and form4 are guarded pointers that stay null until Save or Load first opens a window.
    ASSERT_FALSE(form1.form3.isNull());
    EXPECT_EQ(form1.form3->windowTitle(), "Save");
    form1.form3->close();
    // Closing a dialog can move activation elsewhere, so the main window is made active again
    // before the next shortcut.
    QApplication::setActiveWindow(&form1);

    QTest::keyClick(&form1, Qt::Key_O, Qt::ControlModifier);
    ASSERT_FALSE(form1.form4.isNull());
    EXPECT_EQ(form1.form4->windowTitle(), "Load");
    form1.form4->close();
    QApplication::setActiveWindow(&form1);
    processDeletes();

    // Ctrl+Q must be sent while the event loop is running, because otherwise the exit it causes
    // would have no run to end.
    EXPECT_EQ(runApplicationAfter(
                  [this] { QTest::keyClick(form1.Combo5, Qt::Key_Q, Qt::ControlModifier); }),
              0);
}

// The list of windows against the list of generators: each generator's window, opened from its
// menu item and changed by typing, puts exactly its own code into its generator's place on the
// page. A window whose box went to another window's place (or a place left out) fails it.
TEST_F(MainWindowTest, EachWindowPutsItsOwnCodeIntoItsOwnPlace) {
    // Page style code belongs to the main window itself, so its place is filled from the start and
    // the loop skips its generator.
    std::map<PreviewPiece, std::string> expected = {
        {PreviewPiece::PageStyle, generatePageStyleCode(form1.settings())}};
    for (const Generator& g : generators()) {
        if (g.name == "page-style") continue;  // the main window's own settings
        SCOPED_TRACE(g.name);
        const CodeWindow* row = nullptr;
        for (const CodeWindow& window : form1.codeWindows()) {
            for (const CodeWindow::Box& box : window.boxes) {
                // The search runs over every window for every generator, so a generator claimed by
                // two windows is reported and not silently paired with the first one found.
                if (box.generator == &g) {
                    EXPECT_EQ(row, nullptr) << "two windows show this code";
                    row = &window;
                }
            }
        }
        ASSERT_NE(row, nullptr) << "no window shows this code";
        if (!row->item->isEnabled()) continue;  // never offered (the URL table)
        // Code is built for the classic page below, so only the classic place is checked.
        const PreviewPiece place = g.places[PageKind::Classic];
        if (row->window() == nullptr) {
            // A window that is not yet open must add nothing to the preview.
            EXPECT_EQ(form1.previewPieces().count(place), 0u) << "before its window is open";
        }

        row->item->trigger();
        QWidget* window = row->window();
        ASSERT_NE(window, nullptr);
        // Typed into the window's first text field, if it has one.
        std::map<std::string, std::string> typed;
        for (const FieldEntry& f : g.fields) {
            QWidget* field = window->findChild<QWidget*>(QString::fromStdString(f.name));
            // Only plain single-value text fields (slotCount 0) held in a line edit or a plain
            // text edit are typed into. The loop stops at the first match, and a generator with
            // none is built from empty values.
            if (f.kind != FieldKind::Text || f.slotCount > 0 ||
                !(qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field))) {
                continue;
            }
            testing::typeInto(field, "7");
            // Typing appends to the field's start text, so a field that starts as "x" holds "x7",
            // and the generator gets that same value.
            typed[f.name] = f.start + "7";
            break;
        }
        const Outcome built = g.build(FieldValues(typed), PageKind::Classic);
        ASSERT_TRUE(built.ok);
        expected[place] = built.text;
        const auto boxes = window->findChildren<ui::CodeBox*>();
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const ui::CodeBox* box) {
            return box->toPlainText().toStdString() == built.text;
        })) << "the window does not show the code";
        // The preview must have picked up the window's code without any further step once typing
        // ended.
        EXPECT_EQ(form1.previewPieces()[place], built.text);
    }
    // With every window open, no window's code stands in another's place.
    EXPECT_EQ(form1.previewPieces(), expected);
}

// Every field of the main window, as its field table lists them, refreshes the preview.
TEST_F(MainWindowTest, EverySettingsFieldRefreshesThePreview) {
    QWidget* client = form1.centralWidget();
    // Fields are listed from the settings field table, so a newly added field is tested without
    // changing this test.
    for (const RecordField<PageStyleSettings>& f : pageStyleFields()) {
        SCOPED_TRACE(std::string(f.name));
        QWidget* control = ui::fieldControl(client, f.name);
        // A new spy is made for each field, so each count covers only the change made to that
        // field.
        QSignalSpy refreshed(form1.preview, &PreviewProcess::pageOutdated);
        if (auto* check = qobject_cast<QAbstractButton*>(control)) {
            testing::clickMark(check);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            testing::retype(combo, "7");
        } else {
            testing::typeInto(control, "7");
        }
        EXPECT_GE(refreshed.count(), 1);
    }
}

class SettingsFromOutsideTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        dir = QString::fromStdString(testing::makeTempDir());
        good = dir + "/mine.mys";
        // saveSettingsFile returns an empty optional when it succeeds.
        ASSERT_EQ(saveSettingsFile(good.toStdString(), testing::awkwardSettings()), std::nullopt);
        // Cut after its 24th line: not readable to the 25th item.
        const std::string bytes = testing::readFile(good.toStdString());
        cut = dir + "/cut.mys";
        testing::writeFile(cut.toStdString(),
                           bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3)));
        // "keep me" makes the starting settings differ from both the defaults and the saved file,
        // so a load that changes nothing can be told apart from one that does.
        form1.BGC->setText("keep me");
        before = form1.settings();
    }
    void TearDown() override { std::filesystem::remove_all(dir.toStdString()); }

    QString dir, good, cut;
    PageStyleSettings before;
};

TEST_F(SettingsFromOutsideTest, OpeningAFileLoadsItOrSaysWhyAndChangesNothing) {
    testing::MessageCatcher messages;
    EXPECT_TRUE(form1.openSettingsFile(good));
    EXPECT_EQ(form1.settings(), testing::awkwardSettings());
    EXPECT_TRUE(messages.texts().isEmpty());

    form1.setSettings(before);
    // The three failures are a truncated file, a missing file, and a folder; each one must leave
    // every setting as it was.
    for (const QString& bad : {cut, dir + "/missing.mys", dir}) {
        EXPECT_FALSE(form1.openSettingsFile(bad));
        EXPECT_EQ(form1.settings(), before) << bad.toStdString();
    }
    ASSERT_EQ(messages.texts().size(), 3);
    // The message File > Load gives for the same file.
    std::string reason;
    ASSERT_FALSE(loadSettingsFile(cut.toStdString(), reason));
    // Opening a file reports the same text that loadSettingsFile's reason gives File > Load, and
    // all three messages carry the title "Load".
    EXPECT_EQ(messages.texts()[0].toStdString(), cannotLoadMessage(cut.toStdString(), reason));
    EXPECT_EQ(messages.titles(), QStringList({"Load", "Load", "Load"}));
    EXPECT_TRUE(messages.texts()[1].contains("missing.mys"));
}

TEST_F(SettingsFromOutsideTest, ADroppedSettingsFileLoadsWhereverItLands) {
    testing::MessageCatcher messages;
    // On the window itself, and on a field, which would otherwise take the path as text.
    for (QWidget* target : {static_cast<QWidget*>(&form1), static_cast<QWidget*>(form1.Text1)}) {
        form1.setSettings(before);
        ASSERT_TRUE(testing::dropFile(target, good)) << target->objectName().toStdString();
        EXPECT_EQ(form1.settings(), testing::awkwardSettings());
    }
    EXPECT_TRUE(messages.texts().isEmpty());

    form1.setSettings(before);
    ASSERT_TRUE(testing::dropFile(form1.BGC, cut));
    // The drop returns before the error message appears, so the test waits up to two seconds for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.texts().isEmpty(); }, 2000));
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(form1.settings(), before);
}

TEST_F(SettingsFromOutsideTest, OtherFilesAreNotTaken) {
    const QString text = dir + "/notes.txt";
    // The text file holds exactly the bytes of the good settings file, so only its name sets it
    // apart.
    testing::writeFile(text.toStdString(), testing::readFile(good.toStdString()));
    EXPECT_FALSE(testing::dropFile(&form1, text));
    EXPECT_EQ(form1.settings(), before);
    // Several settings files at once: which one would win is not clear, so none is taken.
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(good), QUrl::fromLocalFile(good)});
    QDragEnterEvent both(form1.rect().center(), Qt::CopyAction, &two, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form1, &both);
    // Two paths in one drag are refused as soon as the drag enters, even though both point to the
    // same good file.
    EXPECT_FALSE(both.isAccepted());
    // A field still takes a dragged text as it always did.
    QMimeData mime;
    mime.setText("FF0066");
    QDragEnterEvent enter(form1.BGC->rect().center(), Qt::CopyAction, &mime, Qt::NoButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(form1.BGC, &enter);
    // Plain text still drags into a field, so accepting file drops has not removed ordinary text
    // dropping.
    EXPECT_TRUE(enter.isAccepted());
}

// Where each control of a window stands, by name.
std::map<QString, QRect> controlRects(const QWidget* window) {
    std::map<QString, QRect> rects;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // Only named child controls are kept; a second control with the same name overwrites the
        // first, and positions are mapped into the window's own coordinates.
        if (!w->objectName().isEmpty() && !w->isWindow()) {
            rects[w->objectName()] = QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        }
    }
    return rects;
}

// The controls whose captions a window shows on one line.
QList<QWidget*> captioned(const QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        // Word-wrapped labels may break across lines, so only single-line labels and buttons with
        // text count as captions that must fit.
        if ((label != nullptr && !label->wordWrap() && !label->text().isEmpty()) ||
            (button != nullptr && !button->text().isEmpty())) {
            found.append(w);
        }
    }
    return found;
}

// With a font much wider than the one the layouts were drawn for, no caption is cut: its
// control grows, the controls to its right move along, and the window grows with them.
TEST(WideFont, CaptionsGrowAndPushTheirRowAndTheWindowWidens) {
    const QFont dialogFont = QApplication::font();
    HeldFriends held;
    int colour = 0;
    std::vector<std::map<QString, QRect>> drawn;
    std::vector<int> drawnWidths;
    // Each call builds a new set of windows. held and colour are captured by reference, so they
    // must outlive every window built here.
    auto windows = [&held, &colour] {
        std::vector<std::unique_ptr<QWidget>> all;
        all.push_back(std::make_unique<Form1>());
        all.push_back(std::make_unique<Form10>(held));
        all.push_back(std::make_unique<Form11>(colour));
        return all;
    };
    // These windows are temporaries of the loop and are destroyed before the font changes, so the
    // measurements taken here reflect only the default font.
    for (auto& window : windows()) {
        window->show();
        drawn.push_back(controlRects(window.get()));
        drawnWidths.push_back(window->width());
    }

    QFont wide("DejaVu Sans");
    wide.setPointSizeF(11);
    QApplication::setFont(wide);
    struct RestoreFont {
        QFont font;
        ~RestoreFont() { QApplication::setFont(font); }
    } restore{dialogFont};
    auto all = windows();
    for (std::size_t i = 0; i < all.size(); ++i) {
        QWidget* window = all[i].get();
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        EXPECT_GT(window->width(), drawnWidths[i]);
        const std::map<QString, QRect> rects = controlRects(window);
        for (QWidget* w : captioned(window)) {
            SCOPED_TRACE(w->objectName().toStdString());
            const QString text = qobject_cast<QLabel*>(w) != nullptr
                                     ? qobject_cast<QLabel*>(w)->text()
                                     : qobject_cast<QAbstractButton*>(w)->text();
            // The text alone: indicators and margins come on top.
            EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(text) - 1);
            EXPECT_LE(rects.at(w->objectName()).right(), window->width());
        }
        // Two controls of one parent that stood apart still do.
        for (const auto& [a, ra] : drawn[i]) {
            for (const auto& [b, rb] : drawn[i]) {
                const QWidget* wa = window->findChild<QWidget*>(a);
                const QWidget* wb = window->findChild<QWidget*>(b);
                // The test a < b visits each unordered pair once and skips pairing a control with
                // itself. Only siblings that did not overlap under the default font, and that
                // still exist, are checked.
                if (a >= b || wa == nullptr || wb == nullptr || wa->parent() != wb->parent() ||
                    ra.intersects(rb)) {
                    continue;
                }
                EXPECT_FALSE(rects.at(a).intersects(rects.at(b)))
                    << a.toStdString() << " and " << b.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace quillbrook
