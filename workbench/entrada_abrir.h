#pragma once
// Opening the evapotranspiration and balance workbench (iniciar_etp calls this after filling
// the month names and the decimal separator).

// Shows the workbench modal; returns when it closes.
void mostrar_entrada();
