#pragma once

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace quillbrook::testing {

// Answers every modal message box with OK while it lives, and keeps the boxes' titles and
// texts.
class MessageCatcher {
  public:
    MessageCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            titles_ << box->windowTitle();
            texts_ << box->text();
            // What the box shows, as assistive tools read it: markup in the text would
            // have been laid out rather than shown.
            if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                shown_ << QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                              ->text(QAccessible::Name);
            }
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        timer_.start();
    }
    const QStringList& texts() const { return texts_; }
    const QStringList& shown() const { return shown_; }
    const QStringList& titles() const { return titles_; }

  private:
    QTimer timer_;
    QStringList texts_, shown_, titles_;
};

}  // namespace quillbrook::testing
