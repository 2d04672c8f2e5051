Estacion
 2 
