// The File > Import and File > Export entries of the import/export plug-ins, and their handlers' core.
#pragma once
#include <cstdint>
#include <functional>

class QAction;
class QMenu;

namespace dorvane {

class TListOfTools;

// For every converter n, in registration order: "ExportMenuN" inserted before `beforeExport` (the built-in
// "to BMP" entry) and "ImportMenuN" appended to `importMenu`, captioned in `language`. The handlers receive n.
void InstallPluginMenus(const TListOfTools& registry, QMenu& importMenu, QMenu& exportMenu, QAction* beforeExport,
                        std::int32_t language, const std::function<void(int)>& importClicked,
                        const std::function<void(int)>& exportClicked);
// Gives the installed entries the converters' captions in `language`.
void RetitlePluginMenus(const TListOfTools& registry, QMenu& importMenu, QMenu& exportMenu, std::int32_t language);

}  // namespace dorvane
