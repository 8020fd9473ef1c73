/*
 * Gathers the program's five accessibility installers into one call, for the main window, tool-bar
 * buttons, status-bar parts, hint line and board.
 */
#include "app/accessibility.h"

#include "app/hint_line_accessible.h"
#include "app/main_window_accessible.h"
#include "app/status_part_accessible.h"
#include "app/tool_button_accessible.h"
#include "view/board_accessible.h"

void InstallAccessibility()
{
    InstallMainWindowAccessibility();
    InstallToolButtonAccessibility();
    InstallStatusPartAccessibility();
    InstallHintLineAccessibility();
    InstallBoardAccessibility();
}
