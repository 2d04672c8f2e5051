Estacion
 3 
