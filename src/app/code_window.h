#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>

#include "style/page_style.h"
#include "ui/code_box.h"

namespace quillbrook {

// Form2, "Code...": shows the page style code of the settings read at build time.
class Form2 : public QWidget {
    Q_OBJECT
  public:
    using SettingsSource = std::function<PageStyleSettings()>;
    Form2(SettingsSource settings, QWidget* parent = nullptr);

    void generatecode();

    ui::CodeBox* Text1;
    QPushButton* Command1;  // "Re-Generate"

  private:
    SettingsSource settings_;
};

}  // namespace quillbrook
