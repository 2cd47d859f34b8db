Quorin for Windows
6
3
3
HPLC-UV
Caffeina

Compresse

5


6
 1,10.100,10.200
2,10.150,10.250
3,10.080,10.220
4,10.120,10.190
5,10.110,10.230
6,NIL      ,10.210
