// The "..." colour picker beside each swatch row.
#include "ui/colour_swatch_palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "addons/scroll_bars_window.h"
#include "addons/tables_window.h"
#include "app/main_window.h"
#include "ui/code_box.h"

namespace quillbrook {
namespace {

// Stands in for the colour dialog: records what it was asked and gives a set answer.
class ChooserStandIn {
  public:
    explicit ChooserStandIn(std::optional<QColor> answer) : answer_(answer) {
        ColourSwatchPalette::setColourChooser(
            [this](const QColor& initial, QWidget* parent, const QString& title) {
                ++calls;
                this->initial = initial;
                this->parent = parent;
                this->title = title;
                return answer_;
            });
    }
    ~ChooserStandIn() { ColourSwatchPalette::setColourChooser({}); }

    int calls = 0;
    QColor initial;
    QWidget* parent = nullptr;
    QString title;

  private:
    std::optional<QColor> answer_;
};

QToolButton* picker(QWidget* window, const char* name) {
    auto* button = window->findChild<QToolButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
}

TEST(ColourPicker, StartsFromTheColourTheFieldReadsAs) {
    struct Case {
        const char* text;
        QColor initial;  // invalid: the field names no colour
    };
    const Case cases[] = {
        {"FF0066", QColor(0xFF, 0x00, 0x66)},
        {"ff0066", QColor(0xFF, 0x00, 0x66)},
        {"#00Cc99", QColor(0x00, 0xCC, 0x99)},
        {" 123456 ", QColor(0x12, 0x34, 0x56)},
        {"red", QColor(0xFF, 0x00, 0x00)},
        {"", QColor()},
        {"FF006", QColor()},
        {"FF00661", QColor()},
        {"GG0066", QColor()},
        {"#F06", QColor()},
        {"not a colour", QColor()},
    };
    Form8 window;
    window.show();
    for (const Case& c : cases) {
        window.BGC->setText(c.text);
        ChooserStandIn chooser(std::nullopt);
        QTest::mouseClick(picker(&window, "PickBGC"), Qt::LeftButton);
        ASSERT_EQ(chooser.calls, 1) << c.text;
        EXPECT_EQ(chooser.initial, c.initial) << c.text;
        EXPECT_EQ(chooser.title, "Background Color");
        EXPECT_EQ(chooser.parent, &window);
    }
}

TEST(ColourPicker, OkWritesSixUpperCaseDigitsAndCancelChangesNothing) {
    Form9 window;
    window.show();
    window.Text3->setText("abc");
    QSignalSpy changes(window.Text3, &QLineEdit::textChanged);
    const QString codeBefore = window.Text5->toPlainText();
    {
        ChooserStandIn cancel(std::nullopt);
        QTest::mouseClick(picker(&window, "PickText3"), Qt::LeftButton);
        EXPECT_EQ(cancel.calls, 1);
    }
    EXPECT_EQ(window.Text3->text(), "abc");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(window.Text5->toPlainText(), codeBefore);

    ChooserStandIn ok(QColor(0x0a, 0xbc, 0xde));
    QTest::mouseClick(picker(&window, "PickText3"), Qt::LeftButton);
    EXPECT_EQ(ok.title, "Face Color");
    EXPECT_EQ(window.Text3->text(), "0ABCDE");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_NE(window.Text5->toPlainText(), codeBefore);
    // Only its own field.
    EXPECT_EQ(window.Text1->text(), "");
    EXPECT_EQ(window.Text4->text(), "");
}

TEST(ColourPicker, APickedColourBuildsTheSameCodeAsTheSwatchOfThatColour) {
    Form8 bySwatch;
    bySwatch.show();
    QTest::mouseClick(bySwatch.findChild<QPushButton*>("Command5"), Qt::LeftButton);  // FF0066
    ASSERT_EQ(bySwatch.BGC->text(), "FF0066");

    Form8 byPicker;
    byPicker.show();
    ChooserStandIn chooser(QColor(0xFF, 0x00, 0x66));
    QTest::mouseClick(picker(&byPicker, "PickBGC"), Qt::LeftButton);
    EXPECT_EQ(byPicker.BGC->text(), "FF0066");
    EXPECT_EQ(byPicker.Text4->toPlainText(), bySwatch.Text4->toPlainText());
}

TEST(ColourPicker, OpensTheStandardDialogOnTheFieldsColour) {
    Form1 window;
    window.show();
    window.Text4->setText("00ff99");
    QColor shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->currentColor();
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
    });
    QTest::mouseClick(picker(&window, "PickText4"), Qt::LeftButton);
    EXPECT_EQ(shown, QColor(0x00, 0xFF, 0x99));
    EXPECT_EQ(window.Text4->text(), "123456");

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(0xAB, 0xCD, 0xEF));
        dialog->reject();
    });
    QTest::mouseClick(picker(&window, "PickText4"), Qt::LeftButton);
    EXPECT_EQ(window.Text4->text(), "123456");
}

TEST(ColourPicker, SitsRightOfEachSwatchRowWithoutCoveringAnything) {
    Form1 main;
    Form8 tables;
    Form9 scrollBars;
    const std::pair<QWidget*, std::vector<const char*>> windows[] = {
        {main.centralWidget(), {"PickBGC", "PickText2", "PickText3", "PickText4"}},
        {&tables, {"PickBGC", "PickText2"}},
        {&scrollBars, {"PickText1", "PickText2", "PickText3", "PickText4"}},
    };
    for (const auto& [window, names] : windows) {
        for (const char* name : names) {
            QToolButton* button = picker(window, name);
            ASSERT_NE(button, nullptr);
            const QString field = QString(name).mid(4);
            const QRect fieldRect = window->findChild<QLineEdit*>(field)->geometry();
            // Two pixels right of the last square (field right + 105 + 11 * 120 + 135 twips).
            EXPECT_EQ(button->geometry(),
                      QRect(fieldRect.right() + 1 + 7 + 88 + 9 + 2, fieldRect.top(), 16, 17))
                << name;
            EXPECT_EQ(button->text(), "...");
            EXPECT_TRUE(window->rect().contains(button->geometry())) << name;
            for (QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == button) continue;
                EXPECT_FALSE(other->geometry().intersects(button->geometry()))
                    << name << " covers " << other->objectName().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace quillbrook
