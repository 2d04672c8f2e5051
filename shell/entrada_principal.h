#pragma once
// Start-up: records the program's folders, makes the program's folder current and shows
// the splash window; and the opening of the evapotranspiration and balance workbench.

// Needs the program's folder (platform::setProgramFolder) and the desktop installed.
void Main();
// Fills the month names and the decimal separator, then shows the workbench modal.
void iniciar_etp();
// Makes path_inicial current again and ends the program at once: every window closes
// without its own closing code and without any question.
void terminar_programa();
