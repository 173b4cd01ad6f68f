#include "tools/plugin_menus.h"

#include <QAction>
#include <QMenu>

#include "tools/list_of_tools.h"

namespace dorvane {

void InstallPluginMenus(const TListOfTools& registry, QMenu& importMenu, QMenu& exportMenu, QAction* beforeExport,
                        const std::function<void(int)>& importClicked, const std::function<void(int)>& exportClicked) {
  for (int n = 0; n < registry.ExImCount(); ++n) {
    if (!registry.ExportCaption(n).empty()) {  // an import-only converter has no export entry
      auto* exportEntry = new QAction(QString::fromStdString(registry.ExportCaption(n)), &exportMenu);
      exportEntry->setObjectName(QString("ExportMenu%1").arg(n));
      QObject::connect(exportEntry, &QAction::triggered, &exportMenu, [exportClicked, n] { exportClicked(n); });
      exportMenu.insertAction(beforeExport, exportEntry);
    }

    auto* importEntry = new QAction(QString::fromStdString(registry.ImportCaption(n)), &importMenu);
    importEntry->setObjectName(QString("ImportMenu%1").arg(n));
    QObject::connect(importEntry, &QAction::triggered, &importMenu, [importClicked, n] { importClicked(n); });
    importMenu.addAction(importEntry);
  }
}

}  // namespace dorvane
