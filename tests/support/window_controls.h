#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Readable failures: gtest would otherwise print a QString as a list of 2-byte objects.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quillbrook::testing {

// A window's control by its name; a missing one fails the test (and gives nullptr).
template <class T = QWidget>
T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

// The text of a window's code box.
QString codeText(QWidget* window, const char* name);

// Key presses into a field, as typed.
void typeInto(QWidget* field, const QString& text);
void typeInto(QWidget* window, const char* name, const QString& text);

// Replaces a field's text the way a user does: select everything, then type (or delete).
void retype(QLineEdit* field, const QString& text);
void retype(QComboBox* combo, const QString& text);
void clearField(QWidget* window, const char* name);

// A click on the mark of a check box or option button: a click past the end of a short
// caption would miss it.
void clickMark(QAbstractButton* box);
void clickMark(QWidget* window, const char* name);

void clickButton(QAbstractButton* button);
void clickButton(QWidget* window, const char* name);

// Opens the combo's list and clicks the entry with this text.
void pickFromList(QComboBox* combo, const QString& entry);

// One change of one field by a real input event, and the same change made to the record the
// window's code is built from.
template <class Record>
struct FieldChange {
    std::string what;  // the field and the input, for failure messages
    std::function<void()> input;
    std::function<void(Record&)> apply;
};

// Makes the changes in turn, each over stale text in the output box; after each, the whole
// output must be the code for every field as it now stands. A field that stops rebuilding
// the code leaves the stale text behind.
template <class Record, class Output, class Build>
void expectEachChangeRebuilds(Output* output, Record record, Build build,
                              const std::vector<FieldChange<Record>>& changes) {
    ASSERT_NE(output, nullptr);
    for (const FieldChange<Record>& change : changes) {
        SCOPED_TRACE(change.what);
        output->setPlainText("stale");
        change.input();
        change.apply(record);
        EXPECT_EQ(output->toPlainText().toStdString(), std::string(build(record)));
    }
}

}  // namespace quillbrook::testing
