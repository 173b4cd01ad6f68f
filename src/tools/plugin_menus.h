// The File > Import and File > Export entries of the import/export plug-ins, and their handlers' core.
#pragma once
#include <functional>

class QAction;
class QMenu;

namespace dorvane {

class TListOfTools;

// For every converter n, in registration order: "ExportMenuN" inserted before `beforeExport` (the built-in
// "to BMP" entry) and "ImportMenuN" appended to `importMenu`. The handlers receive n.
void InstallPluginMenus(const TListOfTools& registry, QMenu& importMenu, QMenu& exportMenu, QAction* beforeExport,
                        const std::function<void(int)>& importClicked, const std::function<void(int)>& exportClicked);

}  // namespace dorvane
