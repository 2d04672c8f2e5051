Estacion, con coma
 1 
