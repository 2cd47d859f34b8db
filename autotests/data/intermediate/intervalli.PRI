Quorin for Windows
3
7
4
Titolazione
Cloruri
mg/kg
Sale

4
3
12
Analisti diversi nello stesso laboratorio
 1,9.9563564,10.4341396,10.2459673
2,10.1387414,10.4894781,10.0090889
3,10.2554394,10.1245896,10.1520232
4,10.2364943,10.4190357,10.3370177
