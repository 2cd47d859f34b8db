Quorin for Windows
7
3
6
Metodo B
Nitrati
ppm
Acqua

2
5
10
Altro (serie diverse)
 1,10.000,10.100,10.300,10.200,10.400
2,10.400,10.500,10.100,10.200,10.200
