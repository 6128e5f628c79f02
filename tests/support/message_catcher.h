#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace quillbrook::testing {

// Answers every modal message box with OK while it lives, and keeps the boxes' texts.
class MessageCatcher {
  public:
    MessageCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            titles_ << box->windowTitle();
            texts_ << box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        timer_.start();
    }
    const QStringList& texts() const { return texts_; }
    const QStringList& titles() const { return titles_; }

  private:
    QTimer timer_;
    QStringList texts_, titles_;
};

}  // namespace quillbrook::testing
