Quorin for Windows
7
3
4
Metodo
Analita

Campione

2
3
6
Altro (serie diverse) 
 1,10,11,12
2,10,,12
