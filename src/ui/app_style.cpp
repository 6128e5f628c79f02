#include "ui/app_style.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QProxyStyle>
#include <QStyleFactory>

namespace quillbrook::ui {
namespace {

class AppStyle : public QProxyStyle {
  public:
    AppStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // A list below the box, not a menu over it. It also spares every editable combo a
        // list view made in advance (the main window has eight).
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The menu bar's overflow button: every window here is wide enough for its menus,
        // and loading the icon would load every image format plugin at start-up.
        if (icon == SP_ToolBarHorizontalExtensionButton) return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

constexpr const char* kLayoutFamily = "Liberation Sans";
constexpr double kLayoutPoints = 8;

// The compact dialog font the layouts were drawn for; with a wider one, controls grow to fit
// their captions (ui::fitCaptions).
QFont dialogFont(const QFont& base) {
    QFont font = base;
    font.setFamilies({kLayoutFamily, "Arial", "Helvetica", base.family()});
    font.setPointSizeF(kLayoutPoints);
    return font;
}

}  // namespace

bool isLayoutFont(const QFont& font) {
    // The size asked for: the one drawn is rounded to whole pixels.
    return font.pointSizeF() == kLayoutPoints && QFontInfo(font).family() == kLayoutFamily;
}

void useAppStyle() {
    QApplication::setStyle(new AppStyle);
    QApplication::setFont(dialogFont(QApplication::font()));
}

}  // namespace quillbrook::ui
