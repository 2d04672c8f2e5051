/*
 * Defines the shared engine tables, each zero-filled at program start.
 */
#include "engines/datos_etp.h"

TablaAñosMeses etp_thornthwaite{};
TablaAñosMeses etp_blaney{};
TablaAñosMeses temperaturas{};
TablaAños años_th{};
TablaMeses indice_calor{};
TablaMeses factor_th{};
TablaAños etp_anual_th{};
TablaAños años_blaney{};
