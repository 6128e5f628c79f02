// Every window as a keyboard user and a screen reader user meet it: the names assistive tools
// read, Escape and Enter, and the Tab order.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <map>

#include "addons/tables_window.h"
#include "app/main_window.h"
#include "import/open_code_window.h"
#include "message_catcher.h"
#include "settings_files/file_browser_window.h"
#include "temp_dir.h"
#include "window_controls.h"

namespace quillbrook {
namespace {

// Opens every window the main window opens, through its list of windows and the items of
// the windows without code, and returns them (the main window first).
std::vector<QPointer<QWidget>> openEveryWindow(Form1& form1) {
    for (const CodeWindow& window : form1.codeWindows()) {
        // A window reached only through "Open Code..." still opens from its item here.
        window.item->setEnabled(true);
        window.item->trigger();
    }
    for (QAction* item : {form1.Gcode, form1.Save, form1.Load, form1.OpenCode}) item->trigger();
    std::vector<QPointer<QWidget>> windows = {&form1};
    for (QWidget* child : form1.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible()) windows.push_back(child);
    }
    return windows;
}

// Makes window the active one, after the activations still waiting from opening the windows.
bool activate(QWidget* window) {
    QCoreApplication::processEvents();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitFor([window] {
        return QApplication::activeWindow() == window && QApplication::focusWidget() != nullptr &&
               QApplication::focusWidget()->window() == window;
    });
}

// A text that reads like a control's name in the code rather than words: "Text1",
// "Command1(3)", or any widget's objectName in the window.
bool readsLikeAControlName(const QString& text, const QSet<QString>& objectNames) {
    static const QRegularExpression numbered(QStringLiteral("^[A-Za-z]+[0-9]+(\\([0-9]+\\))?$"));
    return numbered.match(text).hasMatch() || objectNames.contains(text);
}

// What a screen reader would read wrongly in one window's accessible tree.
void findUnreadable(QAccessibleInterface* node, const QSet<QString>& objectNames,
                    const QString& path, QStringList& faults) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) continue;
        const QAccessible::Role role = child->role();
        // A combo's drop-down list is read as part of its combo, entry by entry.
        if (node->role() == QAccessible::ComboBox && role == QAccessible::List) continue;
        const QString name = child->text(QAccessible::Name);
        const QObject* object = child->object();
        const QString at = path + " > " + (object ? object->objectName() : "(item)");
        const bool label = role == QAccessible::StaticText;
        if (child->state().focusable &&
            (name.trimmed().isEmpty() || readsLikeAControlName(name, objectNames))) {
            faults << at + " is read as \"" + name + '"';
        } else if (label && readsLikeAControlName(name, objectNames)) {
            faults << at + " (a label) is read as \"" + name + '"';
        }
        // The entries of a list are the user's own (file names, found pieces), not controls.
        if (role != QAccessible::List && role != QAccessible::Tree && role != QAccessible::Table) {
            findUnreadable(child, objectNames, at, faults);
        }
    }
}

// The Tab stops met from the focused control round to it again.
QList<QWidget*> tabCycle(QWidget* window) {
    QList<QWidget*> stops;
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr || start->window() != window) return stops;
    do {
        stops << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != start && stops.size() < 200);
    return stops;
}

// The controls Tab should stop at: shown, enabled, taking the focus from Tab, not passing it
// on to another; of a group of options, the chosen one.
QList<QWidget*> tabStops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() != nullptr) {
            continue;
        }
        const auto* option = qobject_cast<QRadioButton*>(w);
        if (option != nullptr && option->autoExclusive() && !option->isChecked()) continue;
        stops << w;
    }
    return stops;
}

// Reading order, as a sighted user reads a window: rows from the top, each row from the left.
// A control belongs to the row of the topmost control not yet placed when its middle stands
// beside that control.
QList<QWidget*> inReadingOrder(QList<QWidget*> controls, QWidget* window) {
    auto rect = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint()), w->size()); };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](QWidget* a, QWidget* b) { return rect(a).top() < rect(b).top(); });
    QList<QWidget*> ordered;
    while (!controls.isEmpty()) {
        const QRect first = rect(controls.front());
        QList<QWidget*> row, rest;
        for (QWidget* w : controls) {
            const int middle = rect(w).center().y();
            (middle >= first.top() && middle <= first.bottom() ? row : rest) << w;
        }
        std::stable_sort(row.begin(), row.end(),
                         [&](QWidget* a, QWidget* b) { return rect(a).left() < rect(b).left(); });
        ordered << row;
        controls = rest;
    }
    return ordered;
}

QStringList names(const QList<QWidget*>& widgets) {
    QStringList out;
    for (const QWidget* w : widgets) out << w->objectName();
    return out;
}

class EveryWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The Save and Load windows open on the current folder: an empty one.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder);
        form1.show();
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    testing::TempDir tmp;
    QString folder = QDir(QString::fromStdString(tmp.path())).canonicalPath();
    QString previousFolder;
    Form1 form1;
};

TEST_F(EveryWindowTest, EveryControlIsReadByItsWords) {
    const std::vector<QPointer<QWidget>> windows = openEveryWindow(form1);
    // The main window, twelve code windows, Save, Load and "Open Code...".
    EXPECT_EQ(windows.size(), 1 + form1.codeWindows().size() + 4);
    for (QWidget* window : windows) {
        QSet<QString> objectNames;
        for (const QObject* child : window->findChildren<QObject*>()) {
            if (!child->objectName().isEmpty()) objectNames << child->objectName();
        }
        QStringList faults;
        findUnreadable(QAccessible::queryAccessibleInterface(window), objectNames,
                       window->objectName(), faults);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

TEST_F(EveryWindowTest, EscapeClosesEverySecondaryWindowAndChangesNothing) {
    const std::vector<QPointer<QWidget>> windows = openEveryWindow(form1);
    form1.BGC->setText("123456");
    const PageStyleSettings before = form1.settings();
    testing::MessageCatcher messages;
    for (const QPointer<QWidget>& window : windows) {
        ASSERT_FALSE(window.isNull()) << "closed by another window's Escape";
        if (window == &form1) continue;
        SCOPED_TRACE(window->objectName().toStdString());
        ASSERT_TRUE(activate(window));
        // A name typed in Save or Load is neither saved to nor loaded from.
        if (auto* files = qobject_cast<FileBrowserWindow*>(window.data())) {
            QTest::keyClicks(files->Text1, "typed");
        }
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->window(), window.data());
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_TRUE(window.isNull() || !window->isVisible()) << focus->objectName().toStdString();
    }
    EXPECT_EQ(form1.settings(), before);
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    // The main window is no secondary window: Escape leaves it open.
    ASSERT_TRUE(activate(&form1));
    form1.BGC->setFocus();
    QTest::keyClick(form1.BGC, Qt::Key_Escape);
    EXPECT_TRUE(form1.isVisible());
}

// Enter presses the window's default button (Save, Load, Open) from its fields and lists,
// the focused button when a button has the focus, and nothing inside a box that takes Enter.
TEST_F(EveryWindowTest, EnterPressesTheDefaultButtonOrTheFocusedOne) {
    auto activateAt = [](QWidget* window, QWidget* focus) {
        EXPECT_TRUE(activate(window));
        focus->setFocus();
    };
    auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    const QString saved = folder + "/mine.mys";
    testing::MessageCatcher messages;

    // Save from the name box.
    form1.BGC->setText("123456");
    form1.Save->trigger();
    activateAt(form1.form3, form1.form3->Text1);
    QTest::keyClicks(form1.form3->Text1, "mine");
    enter();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form1.form3.isNull(); }));
    EXPECT_TRUE(QFile::exists(saved));

    // Enter on Cancel cancels.
    form1.Save->trigger();
    QTest::keyClicks(form1.form3->Text1, "other");
    activateAt(form1.form3, form1.form3->Command2);
    enter();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form1.form3.isNull(); }));
    EXPECT_FALSE(QFile::exists(folder + "/other.mys"));

    // Load from the file list; Enter in the folder list only opens the folder.
    form1.BGC->setText("654321");
    form1.Load->trigger();
    FileBrowserWindow* load = form1.form4;
    activateAt(load, load->Dir1);
    enter();
    EXPECT_TRUE(load->isVisible());
    // The list's current file, though nothing is selected yet.
    activateAt(load, load->File1);
    ASSERT_EQ(load->File1->currentItem()->text(), "mine.mys");
    ASSERT_EQ(load->Text1->text(), "");
    enter();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form1.form4.isNull(); }));
    EXPECT_EQ(form1.BGC->text(), "123456");

    // The paste box of "Open Code..." takes Enter as a line break; elsewhere Enter opens.
    form1.OpenCode->trigger();
    Form16* openCode = form1.form16;
    activateAt(openCode, openCode->Text1);
    QTest::keyClicks(openCode->Text1, "a");
    enter();
    QTest::keyClicks(openCode->Text1, "b");
    EXPECT_EQ(openCode->Text1->toPlainText(), "a\nb");
    EXPECT_EQ(openCode->List1->count(), 0);
    activateAt(openCode, openCode->List1);
    enter();
    EXPECT_EQ(openCode->List1->count(), 1);
    EXPECT_TRUE(openCode->isVisible());

    // A window without a default button: Enter in a field changes nothing.
    form1.Tables->trigger();
    activateAt(form1.form8, form1.form8->Text1);
    const QString code = form1.form8->Text4->toPlainText();
    enter();
    EXPECT_TRUE(form1.form8->isVisible());
    EXPECT_EQ(form1.form8->Text4->toPlainText(), code);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(EveryWindowTest, TabFollowsTheReadingOrderFromTheFieldTheWindowIsFor) {
    // Where each window's focus starts.
    const std::map<QString, QString> starts = {
        {"Form1", "BGC"},    {"Form2", "Text1"},   {"Form3", "Text1"},       {"Form4", "Text1"},
        {"Form5", "Text1"},  {"Form6", "Text1"},   {"Form7", "Text1"},       {"Form8", "BGC"},
        {"Form9", "Text1"},  {"Form10", "Combo1"}, {"Form11", "Text1"},      {"Form12", "Text1"},
        {"Form13", "Text1"}, {"Form14", "Text1"},  {"Form15", "Option1(0)"}, {"Form16", "Text1"},
    };
    const std::vector<QPointer<QWidget>> windows = openEveryWindow(form1);
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        ASSERT_TRUE(activate(window));
        ASSERT_TRUE(starts.count(window->objectName())) << "a window not in the table";
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), starts.at(window->objectName()));

        QList<QWidget*> cycle = tabCycle(window);
        ASSERT_FALSE(cycle.isEmpty());
        ASSERT_LT(cycle.size(), 200) << "Tab never comes back";
        const QList<QWidget*> reading = inReadingOrder(tabStops(window), window);
        ASSERT_FALSE(reading.isEmpty());
        // The cycle read from the first control in reading order.
        const qsizetype first = std::max(cycle.indexOf(reading.front()), qsizetype{0});
        cycle = cycle.mid(first) + cycle.mid(0, first);
        EXPECT_EQ(names(cycle), names(reading));
    }
}

}  // namespace
}  // namespace quillbrook
