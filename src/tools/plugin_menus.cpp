/*
 * Adds one File menu entry per import/export converter, named by its index so RetitlePluginMenus
 * can find it again when the language changes, and routes a click to the handler with that index.
 */
#include "tools/plugin_menus.h"

#include <QAction>
#include <QMenu>

#include "tools/list_of_tools.h"

namespace dorvane {
namespace {

// For example "ExportMenu" and 3 give "ExportMenu3", the object name both functions look up.
QString EntryName(const char* prefix, int n) { return QString("%1%2").arg(QLatin1String(prefix)).arg(n); }

}  // namespace

void InstallPluginMenus(const TListOfTools& registry, QMenu& importMenu, QMenu& exportMenu, QAction* beforeExport,
                        std::int32_t language, const std::function<void(int)>& importClicked,
                        const std::function<void(int)>& exportClicked) {
  for (int n = 0; n < registry.ExImCount(); ++n) {
    if (!registry.ExportCaption(n).empty()) {  // an import-only converter has no export entry
      auto* exportEntry = new QAction(&exportMenu);
      exportEntry->setObjectName(EntryName("ExportMenu", n));
      // The handler and n are copied into the lambda; exportMenu as context ends the connection
      // when the menu is destroyed.
      QObject::connect(exportEntry, &QAction::triggered, &exportMenu, [exportClicked, n] { exportClicked(n); });
      // Qt appends the action when beforeExport is null.
      exportMenu.insertAction(beforeExport, exportEntry);
    }

    auto* importEntry = new QAction(&importMenu);
    importEntry->setObjectName(EntryName("ImportMenu", n));
    QObject::connect(importEntry, &QAction::triggered, &importMenu, [importClicked, n] { importClicked(n); });
    importMenu.addAction(importEntry);
  }
  RetitlePluginMenus(registry, importMenu, exportMenu, language);
}

void RetitlePluginMenus(const TListOfTools& registry, QMenu& importMenu, QMenu& exportMenu, std::int32_t language) {
  for (int n = 0; n < registry.ExImCount(); ++n) {
    // Converters without an export caption have no entry here, so findChild returns null and they
    // are skipped.
    if (auto* entry = exportMenu.findChild<QAction*>(EntryName("ExportMenu", n), Qt::FindDirectChildrenOnly))
      entry->setText(QString::fromStdString(registry.ExportCaption(n, language)));
    if (auto* entry = importMenu.findChild<QAction*>(EntryName("ImportMenu", n), Qt::FindDirectChildrenOnly))
      entry->setText(QString::fromStdString(registry.ImportCaption(n, language)));
  }
}

}  // namespace dorvane
