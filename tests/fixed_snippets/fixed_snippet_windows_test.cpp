/*
 * Checks the three fixed-snippet windows and the menu items that open them. One parameterised test
 * builds each window and checks its object name, caption, size, lack of a maximise button, label
 * texts and fit, and that each code box is editable and copies out exactly its fixed text. The
 * menu tests open windows through the main window's Hide and More menus as a user click would.
 * They also answer the contact-box message from inside its modal loop.
 */
#include "fixed_snippets/fixed_snippet_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "fixed_snippets/fixed_texts.h"

namespace quillbrook {
namespace {

// What the user gets by selecting all of a box and copying it.
std::string copiedText(ui::CodeBox* box) {
    // Clearing first means stale clipboard text cannot pass for a copy that failed.
    QApplication::clipboard()->clear();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text().toStdString();
}

struct Shown {
    const char* name;
    QString text;
};

struct FixedWindowCase {
    const char* form;
    std::function<QWidget*()> make;
    QString caption;
    QSize size;  // client area in pixels
    std::vector<Shown> labels;
    // Object name of each code box and the function giving the exact text it must copy out.
    std::vector<std::pair<const char*, const std::string& (*)()>> boxes;
};

// Lets gtest print a case by its form name instead of raw bytes.
void PrintTo(const FixedWindowCase& c, std::ostream* os) { *os << c.form; }

class FixedWindows : public ::testing::TestWithParam<FixedWindowCase> {};

TEST_P(FixedWindows, ShowTheirTextsAndHandOutTheCodeWithCrLf) {
    const FixedWindowCase& c = GetParam();
    std::unique_ptr<QWidget> form(c.make());
    form->show();
    EXPECT_EQ(form->objectName(), c.form);
    EXPECT_EQ(form->windowTitle(), c.caption);
    EXPECT_EQ(form->size(), c.size);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    for (const Shown& label : c.labels) {
        auto* widget = form->findChild<QLabel*>(label.name);
        ASSERT_NE(widget, nullptr) << label.name;
        EXPECT_EQ(widget->text(), label.text) << label.name;
        // Shown whole in the window's face: not cut off at the right or the bottom.
        if (widget->wordWrap()) {
            EXPECT_LE(widget->heightForWidth(widget->width()), widget->height()) << label.name;
        } else {
            EXPECT_LE(widget->sizeHint().width(), widget->width()) << label.name;
        }
    }
    for (const auto& [name, code] : c.boxes) {
        auto* box = form->findChild<ui::CodeBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_FALSE(box->isReadOnly()) << name;
        // The copy must match the fixed function's text exactly, CR LF line ends included.
        EXPECT_EQ(copiedText(box), code()) << name;
    }
}

// Names each instance after its form, giving names such as
// All/FixedWindows.ShowTheirTextsAndHandOutTheCodeWithCrLf/Form12.
INSTANTIATE_TEST_SUITE_P(
    All, FixedWindows,
    ::testing::Values(
        FixedWindowCase{"Form12",
                        [] { return new Form12; },
                        "Get Rid of Blog",
                        {404, 292},
                        {{"Label1", "Alright this one is more complex..."},
                         {"Label2", "Step 1: Take this Code:"},
                         {"Label3", "and paste it at the very top of the my Interest Section"},
                         {"Label4", "Step 2: Take this Code:"},
                         {"Label5", "and pase it at the very top of the About Me section"}},
                        {{"Text1", blogStep1Code}, {"Text2", blogStep2Code}}},
        FixedWindowCase{"Form13",
                        [] { return new Form13; },
                        "Hide Contact Box",
                        {231, 246},
                        {{"Label1", "Paste this code in your About Me Section"}},
                        {{"Text1", contactBoxCode}}},
        FixedWindowCase{"Form14",
                        [] { return new Form14; },
                        "Hide MySpace URL Table",
                        {221, 228},
                        {{"Label1", "Just add this to the About Me section"}},
                        {{"Text1", urlTableCode}}}),
    [](const auto& info) { return std::string(info.param.form); });

TEST(BlogWindow, StepOneHasTheFocusWhenItOpens) {
    Form12 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.Text1);
}

// Opens a menu of the main window and clicks one of its items as the user would.
void chooseFromMenu(QMenu* menu, QAction* item) {
    // Popping the menu up directly stands in for opening it from the menu bar; the click then
    // lands in the item's own rectangle.
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // Closes the menu in case the click left it open, so each call starts from a closed menu.
    menu->hide();
}

TEST(HideThingsMenu, OpensEachFixedWindowOnce) {
    Form1 main;
    main.show();
    chooseFromMenu(main.Hide, main.Blog);
    // Choosing Blog twice must bring up the same window, leaving one Form12 child.
    chooseFromMenu(main.Hide, main.Blog);
    EXPECT_EQ(main.findChildren<Form12*>().size(), 1);
    ASSERT_FALSE(main.form12.isNull());
    EXPECT_TRUE(main.form12->isVisible());

    chooseFromMenu(main.Hide, main.Contact);
    ASSERT_FALSE(main.form13.isNull());
    EXPECT_TRUE(main.form13->isVisible());
}

TEST(HideThingsMenu, UrlTableIsGreyedAndDoesNothing) {
    Form1 main;
    main.show();
    EXPECT_EQ(main.URL->text(), "URL Table");
    EXPECT_FALSE(main.URL->isEnabled());
    // Both a menu click and a direct trigger are tried; neither may create a Form14.
    chooseFromMenu(main.Hide, main.URL);
    main.URL->trigger();
    EXPECT_TRUE(main.findChildren<Form14*>().isEmpty());
    EXPECT_TRUE(main.form14.isNull());
}

TEST(ContactBoxMessage, MoreMenuShowsTheContactTablesAddress) {
    Form1 main;
    main.show();
    ASSERT_TRUE(main.CBox->isEnabled());

    // The box is modal: look at it from inside its own event loop, then answer it. Poll, as
    // opening the menu runs the event loop before the box is there; give up after a while so
    // a missing box cannot hang the run.
    QString title, text;
    // Starts at a value the box must change, so the NoIcon check cannot pass unless the box was
    // read.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QList<QAbstractButton*> buttons;
    bool seen = false;
    QTimer poll;
    int tries = 0;
    // Runs every 10 ms; after 500 misses, about five seconds, it stops, so the test fails on seen
    // rather than hanging.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Other modal widgets, or none yet, are skipped; only the box named ContactBoxMessage is
        // read.
        if (box == nullptr || box->objectName() != "ContactBoxMessage") {
            if (++tries > 500) poll.stop();
            return;
        }
        poll.stop();
        seen = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            // Rejecting when there is no Ok button still ends the modal loop, so the test can go
            // on.
            box->reject();
        }
    });
    poll.start(10);
    chooseFromMenu(main.More, main.CBox);

    ASSERT_TRUE(seen);
    EXPECT_EQ(title, "Contact Box");
    EXPECT_EQ(text.toStdString(), "Go Here " + std::string(kSiteMainAddress) + "/contacttables");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons.size(), 1);
    // No box is left open and no Hide Contact window is made: the message stands on its own.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(main.findChildren<Form13*>().isEmpty());
}

}  // namespace
}  // namespace quillbrook
