4
Metodo vecchio
Piombo
µg/l
Suolo

3
3
9
Analisti diversi nello stesso laboratorio
 1,100.2,101,99.5
2,99.8,100.6,99.9
3,100.5,100.9,99.7
