#pragma once
// Opening the double-mass tool from the launcher.

class dm_inicio;

// Shows the tool's main window modal (loading it when it is not loaded). While the results
// window of a run is open the main window stays hidden and the results window comes to the
// front instead; a main window already shown without blocking comes to the front.
void abrir_doble_masa();

// The tool's main window while it is loaded, else null.
dm_inicio* ventana_doble_masa();
