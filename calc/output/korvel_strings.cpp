/*
 * Holds the German text rows of a roof calculation report (dimensions, loads, combinations, design
 * checks, reactions) in one constant table and hands them out by numeric id. The table is fixed at
 * compile time, and its ascending id order is checked there too, because the lookup is a binary
 * search that depends on it. One function copies a single row's text into the caller's string, the
 * other exposes the whole array for walking through it. Neither one interprets a row:
 * placeholders, RTF control words and the trailer come out exactly as stored, and filling or
 * parsing them is left to the caller.
 */
#include "korvel_strings.h"

#include <algorithm>
#include <iterator>

namespace
{
// Lines as stored: the body (cells separated by "|", "@" placeholders, RTF control words), blanks,
// then the trailer "#Z<row>  #V<kind><style><widths>". The row number of every line is its
// place in the block the report loads it with. Keep the table sorted by id.
constexpr SKorvelString kStrings[] = {
    // Abmessungen (block 21, 30 lines)
    {21, "Abmessungen                                                                      #Z1  #V 1 002"},
    {22, "@AAAAAAAAAAAAAAAAAAAAAAAA |   \\f2 a \\f1=| @FFF.F Grad|                         #Z2  #V11 001-50-15 25 70"},
    {23, "    |        | |    |        ||    |        | |Auflager|vertikal |horizontal     #Z3  #V11 000-12 15  5-12 15  5-12 15  3 18 23 25"},
    {24, "lku=|@FF.FF m| |hku=|@FF.FF m||sku=|@FF.FF m| |\\qc @A  |     @A   |     @A      #Z4  #V13"},
    {25, "l@ =|@FF.FF m| |h@ =|@FF.FF m||s@ =|@FF.FF m| |\\qc @A  |     @A   |     @A      #Z5  #V13"},
    {26, "lko=|@FF.FF m| |hko=|@FF.FF m||sko=|@FF.FF m| |\\qc @A  |     @A   |     @A      #Z6  #V13"},
    {31, "\\b Bauteil @AAAAAAAAAAAAAAAAAAAA hat keine aussteifende Wirkung                 #Z11 #V 1 000"},
    {32, "\\b Am First werden keine Kräfte übertragen                                      #Z12 #V 1 000"},
    {33, "Zugband zwischen den Fußpunkten: E-Modul=@FFFFFF.FF MN/m²,   Fläche=@FFF.FF cm²  #Z13 #V 1 000"},
    {34, "\\b Das Kehlbalkendach ist verschieblich                                         #Z14 #V 1 000"},
    {35, "\\b Das Kehlbalkendach ist unverschieblich                                       #Z15 #V 1 000"},
    {36, "Hauptdach: Stützweite lh=@FF.FF m,   Höhe hh=@FF.FF m,   Kragarm lkh=@FF.FF m   #Z16 #V 1 000"},
    {37, "Walm: Länge an der Traufe lwt=@FF.FF m,   Länge am First lwf=@FF.FF m           #Z17 #V 1 000"},
    {42, "@AAAAAAAAAAAAAAAAAAAAAAAA |   ho=| @FF.FF m|                                     #Z22 #V11 001-50-15 25 70"},
    // Zusatzlasten and Mannlasten (block 101, 20 lines)
    {101, "Zusatzlasten                                                        #Z1  #V 1 003"},
    {103, "Bauteil| Lastart| Richtung| Einwirk.  |    xa|    xl| qa   | qe     #Z3  #V11 001-30-20-20-20 15 15 20 20"},
    {104, "@AAAAAA| @AAAAAA| @AAAAAAA| @AAAAAAAAA|@AAAAA|@AAAAA|@AAAAA|@AAAAA  #Z4  #V13"},
    {111, "Mannlasten                                                          #Z11 #V 1 003"},
    {112, "Kragarm-Mannlast wird mit 1.0 kN angesetzt                          #Z12 #V 1 000"},
    {113, "Feld-Mannlast wird mit 1.0 kN angesetzt                             #Z13 #V 1 000"},
    {114, "Kehlbalken-Mannlast wird mit 1.0 kN angesetzt                       #Z14 #V 1 000"},
    // Lasteinflussbreiten (block 121, 10 lines)
    {121, "Lasteinflussbreiten                                                                 #Z1  #V 1 003"},
    {122, "Standard-Lasteinflussbreite ist der Sparrenabstand e = @F.FF m                      #Z2  #V 1 000"},
    {123, "Bauteil| xa     | xl      | |Einflussbreite                                         #Z3  #V11 001-40 25 25  5 65"},
    {124, "@AAAAAA| @AAAA  | @AAAAAAA| |@AAAAAAAAAAAA                                          #Z4  #V13"},
    // Material (block 160, 3 lines)
    {160, "Material                                                                                       #Z1  #V 1 002"},
    // material line of DIN 1052 (block 161, 10 lines)
    {161, "\\b @AAAAAAAAAAAAAAAAAAAAAAAA |     f\\sub mk    |=|@FF.FF|  |MN/m² | | E |=|@FFFFFF.FF | |MN/m²   #Z1  #V11 000-35-15  5 15  5-15  5-15  5 25  5-15"},
    // material line of EC 5 (block 171, 10 lines)
    {171, "\\b @AAAAAAAAAAAAAAAAAAAAAAAA |     f\\sub mk    |=|@FF.FF|  |MN/m² | | E |=|@FFFFFF.FF | |MN/m²   #Z1  #V11 000-35-15  5 15  5-15  5-15  5 25  5-15"},
    // material line of DIN 1052:1988 and the OSB note (block 181, 10 lines)
    {181, "\\b @AAAAAAAAAAAAAAAAAAAAAAAA | \\f2s\\sub\\f1 mk|=|@FF.FF|  |MN/m² | | E |=|@FFFFFF.FF | |MN/m²   #Z1  #V11 000-35-15  5 15  5-15  5-15  5 25  5-15"},
    {182, "Aufgrund des richtungsabhängigen Tragverhaltens ist die Einbaurichtung auf Übereinstimmung mit der rechnerischen Annahme zu überprüfen     #Z 2 #V1  000"},
    // Querschnitte (block 201, 21 lines)
    {201, "Querschnitte                                                                         #Z1  #V1  002"},
    {202, "\\b Der Sparrenabstand beträgt @F.FF m                                               #Z2  #V1 "},
    {203, " Bauteil        |Querschnitt [cm]           |A [cm²]     |Wy [cm3]   |Iy [cm4]       #Z3  #V11 001-40-60 20 20 20"},
    {204, " @AAAAAA        |@AAAAAAAAAAAAAAAAAAA       |@IIIIIIIIII |@IIIIIIIIII|@IIIIIIIIIII   #Z4  #V13"},
    // Querschnittsverstärkungen (block 231, 3 lines)
    {231, "Querschnittsverstärkungen                       #Z1  #V1  002"},
    {232, "\\qc Nr |Bauteil | xa [m]|xl [m]| |             #Z2  #V11 001 10-40 15 15  5-75"},
    {233, "\\qc @I |@AAAAAA | @FF.FF|@FF.FF| |\\ql @A      #Z3  #V13                   "},
    // Protokoll der generierten Lasten, line loads (block 301, 10 lines)
    {301, "Protokoll der generierten Lasten                             #Z1  #V 1 002"},
    {302, "Streckenlasten                                               #Z2  #V 2 003"},
    {303, "Einwirkung|Bauteil     |Richtung|xa   |xl   |qa    |qe       #Z3  #V11 001-50-30-30 10 10 15 15"},
    {304, "          |            |        |[m]  |[m]  |[kN/m]|[kN/m]   #Z4  #V11 001"},
    {305, "@AAAAAAAA |@AAAAAAAAAAA|@AAAAAAA|@F.FF|@F.FF|@F.FF |@F.FF    #Z5  #V13 000"},
    // Protokoll der generierten Lasten, point loads (block 311, 10 lines)
    {312, "Einzellasten                                                 #Z2  #V 2 003"},
    {313, "Einwirkung|Bauteil     |Richtung|xa   |Px    |Pz             #Z3  #V11 001-50-30-30 10 10 15 15"},
    {314, "          |            |        |[m]  |[kN]  |[kN]           #Z4  #V11 001"},
    {315, "@AAAAAAAA |@AAAAAAAAAAA|@AAAAAAA|@F.FF|@F.FF |@F.FF          #Z5  #V13 000"},
    // Kombinationsregeln (block 351, 27 lines)
    {351, "Kombinationsregeln                                                                                                           #Z1  #V 1 002"},
    {353, "LK    |Einwirkung                    |KLED      |\\f2 g\\f1\\sub o   |\\f2 g\\f1\\sub u |\\f2 y | | relevant für                     #Z3  #V11 001- 8-62 25 10 10 10  2-38"},
    {355, "@AAAA |@AAAAAAAAAAAAAAAAAAAAAAAAAAAAA|\\ql @AAAA|              @F.FF |@F.FF             |@F.FF  | | @AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA  #Z5  #V13 000"},
    // combination kinds of the combination rules (plain labels with their reference numbers)
    {361, "\x01" "Tragfähigkeit                                                              11"},
    {362, "\x01" "Außergew. Situation                                                        12"},
    {363, "\x01" "Gebrauchstauglichkeit                                                      13"},
    // extremale Schnittgrößen (block 401, 20 lines)
    {401, "extremale Schnittgrößen und Verformungen mit Design-Werten                                 #Z1  #V 1 002"},
    {402, "Bei den Verformungen wird Kriechen berücksichtigt                                          #Z2  #V 1 000"},
    {404, "Bauteil          |xA\\line [m]|min N\\line [kN]|max N\\line [kN]|min Qz\\line [kN]|max Qz\\line [kN]|min My\\line [kNm]|max My\\line [kNm]|min wz\\line [mm]|max wz\\line [mm]  #Z4  #V11 001-26 13 15 15 15 15 16 16 15 15"},
    {407, "@AAAAAAAAAAAAAAA |@FF.FF|@FFFFFF.FF|@FFFFFF.FF|@FFFFFF.FF |@FFFFFF.FF |@FFFFFF.FF  |@FFFFFF.FF  |@FFFFFF.FF |@FFFFFF.FF   #Z7  #V13 000"},
    // Schnittgrößen einwirkungsweise (block 421, 20 lines)
    {421, "Schnittgrößen und Verformungen einwirkungsweise mit charaktistischen Werten                #Z1  #V 1 002"},
    {423, "Einwirkung @II : @AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA   #Z3  #V 1 003"},
    {424, "Bauteil          |xA\\line [m]|min N\\line [kN]|max N\\line [kN]|min Qz\\line [kN]|max Qz\\line [kN]|min My\\line [kNm]|max My\\line [kNm]|min wz\\line [mm]|max wz\\line [mm]  #Z4  #V11 001-26 13 15 15 15 15 16 16 15 15"},
    {427, "@AAAAAAAAAAAAAAA |@FF.FF|@FFFFFF.FF|@FFFFFF.FF|@FFFFFF.FF |@FFFFFF.FF |@FFFFFF.FF  |@FFFFFF.FF  |@FFFFFF.FF |@FFFFFF.FF   #Z7  #V13 000"},
    // Bemessung, the design chapter (block 501, 30 lines)
    {501, "Bemessung nach DIN EN 1995-1-1                                         #Z1  #V 1 002"},
    {502, "Bemessung nach DIN 1052                                                #Z2  #V 1 002"},
    {503, "Bemessung nach DIN 1052:1988                                           #Z3  #V 1 002"},
    {504, "Bemessung der Querschnittsverstärkung aus Stahl nach DIN EN 1993       #Z4  #V 1 000"},
    {505, "Bemessung der Querschnittsverstärkung aus Stahl nach DIN 18800         #Z5  #V 1 000"},
    {506, "Bemessung der Querschnittsverstärkung aus Stahl nach DIN 1050          #Z6  #V 1 000"},
    {507, "Bemessung der Querschnittsverstärkung aus Holz nach EC5                #Z7  #V 1 000"},
    {508, "Bemessung der Querschnittsverstärkung aus Holz nach DIN 1052:2008      #Z8  #V 1 000"},
    {509, "Bemessung der Querschnittsverstärkung aus Holz nach DIN 1052:1988      #Z9  #V 1 000"},
    {511, "\\b Nationaler Anhang : NA (DE)                                         #Z11 #V 1 000"},
    {512, "\\b Nationaler Anhang : NA (F)                                          #Z12 #V 1 000"},
    {513, "\\b Nationaler Anhang : NA (GB)                                         #Z13 #V 1 000"},
    {516, "Nutzklasse @I                                                          #Z16 #V 1 000"},
    {518, "Bei Last-Kombinationen mit Windlasten wird kmod mit der Lastdauerklasse kurz/sehr kurz ermittelt    #Z18 #V 1 000"},
    {522, "Negative  Verformungen sind bemessungsrelevant                               #Z22 #V 1 000"},
    {523, "Negative  Verformungen sind nicht bemessungsrelevant                         #Z23 #V 1 000"},
    {524, "In der Ausnutzung für Biegung ist der Knicknachweis enthalten                #Z24 #V 1 000"},
    {525, "An Auflagerpunkten wird kein Knicknachweis geführt                           #Z25 #V 1 000"},
    {526, "Ermittlung der Verformungen unter Lastkombination 'quasi-ständig'  (Endverformung)            #Z26 #V 1 000"},
    {527, "Ermittlung der Verformungen unter Lastkombination 'selten'  (Endverformung)                   #Z27 #V 1 000"},
    {528, "Ermittlung der Verformungen unter Lastkombination 'selten'  (elastische Anfangsverformung)    #Z28 #V 1 000"},
    {529, "Kipplänge l\\sub ef\\nosupersub  nach DIN EN 1995-1-1 Tabelle 6.1: 0.9 l im Einfeldträger unter Gleichlast, 0.5 l am Kragarm   #Z29 #V 1 000"},
    {530, "Last am gedrückten Rand (Dachlasten auf der Oberkante bei positivem Moment): l\\sub ef\\nosupersub  + 2 h   #Z30 #V 1 000"},
    // Knicklängen und Schlankheiten (block 531, 10 lines)
    {531, "Knicklängen und Schlankheiten                                                     #Z1  #V 1 003"},
    {532, "Bauteil |xA [m]        |l\\sub ef,y   |l\\sub ef,z   |\\f2 l\\f1\\sub y|\\f2 l\\f1\\sub z        #Z2  #V11 001-30 24 15 15 15 15"},
    {533, "@AAAAAA |@AAAAAAAAAAAA |@FF.FF        |@FF.FF        |@FFF.FF          |@FFF.FF                  #Z3  #V13"},
    // design table without reinforcements (block 561, 20 lines)
    {561, "Bauteil|xA    |N         |Qz        |My        |wz         |kMod |\\qc Ausnutzung                #Z1  #V11 001-26 13 15 15 15 15 15 45      "},
    {562, "       |[m]   |[kN]      |    [kN]  |    [kNm] |    [mm]   |     |Bieg.   |Schub   |Verf.        #Z2  #V11 001-26 13 15 15 15 15 15 15 15 15"},
    {567, "@AAAAAA|@FF.FF|@FFFFFF.FF|@FFFFFF.FF|@FFFFFF.FF|@FFFFFF.FF |@F.FF|@FFF.FFF|@FFF.FFF|@FF.FFF      #Z7  #V13 000"},
    {571, "       |\\b nicht erfüllt: Ausnutzung > 1                                        #Z11 #V11 001-26-99"},
    // design table with reinforcements (block 581, 20 lines)
    {581, "Bauteil|xA    |Querschnitt        |N       |Qz      |My        |kMod |\\qc Ausnutzung                #Z1  #V11 001-26 13 26 13 13 15 14 42      "},
    {582, "       |[m]   |                   |[kN]    |  [kN]  |    [kNm] |     |Bieg.   |Schub   |Verf.        #Z2  #V11 001-26 13 26 13 13 15 14 14 14 14"},
    {587, "@AAAAAA|@FF.FF|                   |@FFFF.FF|@FFFF.FF|@FFFFFF.FF|@F.FF|@FFF.FFF|@FFF.FFF|@FF.FFF      #Z7  #V13 000"},
    {589, "@AAAAAA|@FF.FF|\\qc Holzträger    |@FFFF.FF|@FFFF.FF|@FFFFFF.FF|@F.FF|@FFF.FFF|@FFF.FFF|@FF.FFF      #Z9  #V13 000"},
    {590, "       |      |\\qc Verstärkung @I|@FFFF.FF|@FFFF.FF|@FFFFFF.FF|@F.FF|@FFF.FFF|@FFF.FFF|             #Z10 #V13 000"},
    {591, "       |\\b nicht erfüllt: Ausnutzung > 1                                        #Z11 #V11 001-26-99"},
    // Verformungen (block 621, 10 lines)
    {621, "Verformungen für die untersuchten Bemessungssituationen                                              #Z1  #V 1 002"},
    {622, "Bauteil |Bemessungssituation                     |\\qc zulässige       |\\qc vorhandene|Ausn.          #Z2  #V11 001-26-64-32-24 13 "},
    {623, "        |                             |          |Feld      |Kragarm  |wz [mm]       |               #Z3  #V11 001-26-52-12 15 17 24 13 "},
    {624, "@AAAAAA |quasi-ständig (Endverformung)|w\\sub fin |l /@IIII  |l /@IIII |@FF.FF        |@FF.FFF        #Z4  #V13 000 "},
    {625, "@AAAAAA |char. (Endverformung)        |w\\sub fin |l /@IIII  |l /@IIII |@FF.FF        |@FF.FFF        #Z5  #V13 000 "},
    {626, "@AAAAAA |char. (Anfangsverformung)    |w\\sub inst|l /@IIII  |l /@IIII |@FF.FF        |@FF.FFF        #Z6  #V13 000 "},
    // Auflagerreaktionen (block 871, 28 lines)
    {871, "Auflagerreaktionen (charakteristisch)                                                        #Z1  #V 1 002"},
    {872, "Auflagerkräfte bezogen auf lokale Koordinatensysteme (negative Auflagerkräfte sind abhebend) #Z2  #V 1 000"},
    {874, "Lager  |Einwirkung                                |min Ah\\line [kN/m]|max Ah\\line [kN/m] |min Av\\line [kN/m]|max Av\\line [kN/m]     #Z4  #V11 001-19-67 19 19 19 19"},
    {875, "Lager  |Einwirkung                                |min Ah\\line [kN]  |max Ah\\line [kN]   |min Av\\line [kN]  |max Av\\line [kN]       #Z5  #V11 001-19-67 19 19 19 19"},
    {876, "\\qc @A|ständige Lasten                           |@AAAAAAAAAAAA|@AAAAAAAAAAAA |@AAAAAAAAAAAA|@AAAAAAAAAAAA     #Z6  #V13 000"},
    {877, "\\qc @A|Nutzlasten                                |@AAAAAAAAAAAA|@AAAAAAAAAAAA |@AAAAAAAAAAAA|@AAAAAAAAAAAA     #Z7  #V13 000"},
    {878, "\\qc @A|Schneelasten                              |@AAAAAAAAAAAA|@AAAAAAAAAAAA |@AAAAAAAAAAAA|@AAAAAAAAAAAA     #Z8  #V13 000"},
    {879, "\\qc @A|Schneelasten (2.3-fach)                   |@AAAAAAAAAAAA|@AAAAAAAAAAAA |@AAAAAAAAAAAA|@AAAAAAAAAAAA     #Z9  #V13 000"},
    {880, "\\qc @A|Windlasten (Mittelzone)                   |@AAAAAAAAAAAA|@AAAAAAAAAAAA |@AAAAAAAAAAAA|@AAAAAAAAAAAA     #Z10 #V13 000"},
    {881, "\\qc @A|Windlasten (Randzone)                     |@AAAAAAAAAAAA|@AAAAAAAAAAAA |@AAAAAAAAAAAA|@AAAAAAAAAAAA     #Z11 #V13 000"},
    {882, "\\qc @A|\\b Extremal (Mittelzone)                 |\\b @AAAAAAAA|\\b @AAAAAAAA |\\b @AAAAAAAA|\\b @AAAAAAAA     #Z12 #V13 000"},
    {883, "\\qc @A|\\b Extremal (Randzone)                   |\\b @AAAAAAAA|\\b @AAAAAAAA |\\b @AAAAAAAA|\\b @AAAAAAAA     #Z13 #V13 000"},
    {884, "\\qc @A|\\b Extremal (Mittelzone, Schnee 2.3-fach)|\\b @AAAAAAAA|\\b @AAAAAAAA |\\b @AAAAAAAA|\\b @AAAAAAAA     #Z14 #V13 000"},
    {885, "\\qc @A|\\b Extremal (Randzone, Schnee 2.3-fach)  |\\b @AAAAAAAA|\\b @AAAAAAAA |\\b @AAAAAAAA|\\b @AAAAAAAA     #Z15 #V13 000"},
    {886, "\\qc @A|\\b Extremal (Design)                     |    @AAAAAAAA|    @AAAAAAAA |    @AAAAAAAA|    @AAAAAAAA     #Z16 #V13 000"},
    {887, "(1) = zugehöriges KLED = 'ständig'                                                                   #Z17 #V 1 000"},
    {888, "(2) = zugehöriges KLED = 'lang'                                                                      #Z18 #V 1 000"},
    {889, "(3) = zugehöriges KLED = 'mittel'                                                                    #Z19 #V 1 000"},
    {890, "(4) = zugehöriges KLED = 'kurz'                                                                      #Z20 #V 1 000"},
    {891, "(5) = zugehöriges KLED = 'kurz/sehr kurz'                                                            #Z21 #V 1 000"},
    {892, "(6) = zugehöriges KLED = 'sehr kurz'                                                                 #Z22 #V 1 000"},
    // Sognachweis (block 901, 20 lines)
    {901, "Sognachweis - Auflagerreaktionen (Bemessungswerte pro Sparren)                                         #Z1  #V 1 002"},
    {902, "Sicherheitsfaktor für ständige Auflagerlasten:  \\f2 g \\f1 = @F.FF,  \\f2 g \\f1(ungünstig) = @F.FF   #Z2  #V 1 000"},
    {903, "Sicherheitsfaktor für Auflagerlasten infolge Wind: \\f2 g \\f1 = @F.FF                       #Z3  #V 1 000"},
    {904, "zusätzlicher Faktor für Eigengewichtslasten beim Sognachweis = @F.FF                         #Z4  #V 1 000"},
    {905, "Lager  |Einwirkung                        |Ah [kN]      |Av [kN]      |A [kN]                #Z5  #V11 001-19-66 25 25 25"},
    {906, "\\qc @A|ständige Lasten                   |@AAAAAAAAAAAA|@AAAAAAAAAAAA|@AAAAAAAAAAAA         #Z6  #V13 000"},
    {907, "\\qc @A|Windlasten (Mittelzone)           |@AAAAAAAAAAAA|@AAAAAAAAAAAA|@AAAAAAAAAAAA         #Z7  #V13 000"},
    {908, "\\qc @A|\\b abhebende Kräfte (Mittelzone) |\\b @AAAAAAAA|\\b @AAAAAAAA|\\b @AAAAAAAA         #Z8  #V13 000"},
    {909, "\\qc @A|Windlasten (Randzone)             |@AAAAAAAAAAAA|@AAAAAAAAAAAA|@AAAAAAAAAAAA         #Z9  #V13 000"},
    {910, "\\qc @A|\\b abhebende Kräfte (Randzone)   |\\b @AAAAAAAA|\\b @AAAAAAAA|\\b @AAAAAAAA         #Z10 #V13 000"},
    {915, "Die Windlasten werden mit cp1-Werten ermittelt                                               #Z15 #V 1 000"},
    {916, "Die Windlasten werden mit cp10-Werten ermittelt                                              #Z16 #V 1 000"},
    // Nachweis der Verbindungsmittel (block 1001, 39 lines)
    {1001, "Nachweis der Verbindungsmittel                                                                       #Z1  #V 1 002"},
    {1002, "Querschnittsverstärkung @I                                                                           #Z2  #V 1 003"},
    {1003, "\\b @AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA \\b0, charakteristische Kraft senkrecht zur Faser R = @FF.FF kN  #Z3  #V 1 000"},
    {1004, "\\b @AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA \\b0, charakteristische Kraft senkrecht zur Faser R = @FF.FF kN, der Bolzen trägt mit #Z4  #V 1 000"},
    {1010, "\\ql Feld  | Länge  | q     | q/l   | Anteil | Rd    | erf.e | gew.e  |   vorh.T | Ausn.             #Z10 #V11 001 30 14 15 16 15 13 13 13 13 13"},
    {1011, "           | [m]    |[kN]   |[kN/m] | [-]    | [kN]  | [m]   | [m]    |  [kN]    | [-]               #Z11 #V13 001"},
    {1012, "\\ql @AAA  |@FF.FF  |@FFF.FF|@FFF.FF|@FF.FF  |@FF.FF |@FF.FF |@FF.FF  |@FFF.FF   |@FF.FF             #Z12 #V13 000"},
    // Stellen mit detaillierter Schnittgrößenausgabe (block 1601, 30 lines)
    {1601, "Stellen mit detaillierter Schnitgrößenausgabe  (KLED-weise)                                                           #Z1  #V 1 002"},
    {1611, "Auflagerreaktionen als Design-Werte                                               #Z11 #V 1 003"},
    {1614, "Lager  |\\qc KLED |\\qc Ah [kN]|\\qc Av [kN] ||\\qc Kombination                   #Z14 #V11 001-18-25 20 20  3 75"},
    {1617, "\\qc @A|@AAAAA    |@AAAAAAAAA  |@AAAAAAAAA   ||\\ql @AAAAAAAAA                    #Z17 #V13 000"},
    {1621, "Schnittgößen an gewählten Stellen als Design-Werte                                         #Z21 #V 1 003"},
    {1624, "\\qc Bauteil|\\qc x |\\qc KLED |\\qc N [kN]|\\qc Qz [kN]|\\qc My [kNm] ||\\qc Kombination   #Z24 #V11 001-26-13-25 15 15 19  2 45 "},
    {1627, "@AAAAAAAAAAA|@FF.FF |@AAAAA    |@AAAAAAAAA|@AAAAAAAAA  |@AAAAAAAAA    ||\\ql @AAAAAAAAA    #Z27 #V13 000"},
    // Statisch konstruktiver Brandschutz (block 1701, 38 lines)
    {1701, "Statisch konstruktiver Brandschutz                                                          #Z1  #V 1 002"},
    {1702, "Branddauer: %5.1lf min                                                                      #Z2  #V 1 000"},
    {1703, "Abbrandgeschwindigkeit %4.1lf mm/min                                                        #Z3  #V 1 000"},
    {1704, "Brandbeanspruchung: @AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA  #Z4  #V 1 000"},
    {1705, "Der Holzquerschnitt ist anfänglich vor Brandeinwirkung geschützt                                         #Z5  #V 1 000"},
    {1706, "Abbrandverzögerung:  tch                                 |@FFF.FF| min                                   #Z6  #V11 000-75 15 10"},
    {1707, "Abbrandzeitpunkt des Schutzes:  tf                       |@FFF.FF| min                                   #Z7  #V13 000"},
    {1709, "Abbrandfaktor für tch < t < tf :  k2                     |@FFF.FF|                                       #Z9  #V13 000"},
    {1710, "Abbrandfaktor für tf  < t < ta :  k3                     |@FFF.FF|                                       #Z10 #V13 000"},
    {1717, "Die Ermittlung der Schnittgrößen erfolgt für außergewöhnliche Situation                                  #Z17 #V 1 000"},
    {1718, "Bemessung mit reduzierten Abmessungen (ideelle Querschnitte)                                             #Z18 #V 1 000"},
    {1719, "Bemessung mit reduzierter Festigkeit und Steifigkeit                                                     #Z19 #V 1 000"},
    {1729, "Bauteil|Querschnitt|N\\sub fi |Qz\\sub fi|My\\sub fi |b     |d      |E\\sub 005|f\\sub mk|Ausn           #Z29 #V11 001-30-40 10 10 10 10 10 15 15 11"},
    {1730, "       |           |kN        |kN        | kNm       |cm    |cm     |MN/m²     |MN/m²    |               #Z30 #V11 001"},
    {1731, "@AAAA  |@AAAAA     |@FFFFFF.FF|@FFFFFF.FF|@FFFFFF.FF |@FF.FF|@FF.FF |@IIIIIIIII|@FFFFFF.F|@FF.FF         #Z31 #V13 000"},
    {1732, "Der Brandschutznachweis erforderte z.T. größere Querschnitte                                             #Z32 #V 1 000"},
    {1734, "Der Brandschutznachweis wird \\b nicht \\b0 erfüllt !                                                    #Z34 #V 1 000"},
    // Belastung, dead and imposed loads (block 2051, 20 lines)
    {2051, "Belastung                                                                   #Z1  #V 1 002"},
    {2052, "Lastart                 |               |links |     ||rechts|              #Z2  #V11 001-60-30 15 15 10 15 15"},
    {2053, "Eigengewicht Sparren    |bezogen auf DF |@F.FF |kN/m²||@F.FF | kN/m²        #Z3  #V13"},
    {2054, "Ausbaulast   Kragarm    |bezogen auf DF |@F.FF |kN/m²||@F.FF | kN/m²        #Z4  #V13"},
    {2055, "Ausbaulast   Feld@I     |bezogen auf DF |@F.FF |kN/m²||@F.FF | kN/m²        #Z5  #V13"},
    {2056, "Eigengewicht @AAAAAA    |bezogen auf DF |@F.FF |kN/m²||      |              #Z6  #V13"},
    {2057, "Nutzlast     @AAAAAA    |bezogen auf GF |@F.FF |kN/m²||      |              #Z7  #V13"},
    {2062, "Lastart                 |               |links |     ||      |              #Z12 #V11 001-60-30 15 15 10 15 15"},
    {2063, "Eigengewicht Sparren    |bezogen auf DF |@F.FF |kN/m²||      |              #Z13 #V13"},
    {2064, "Ausbaulast-Kragarm unten|bezogen auf DF |@F.FF |kN/m²||      |              #Z14 #V13"},
    {2065, "Ausbaulast-Kragarm oben |bezogen auf DF |@F.FF |kN/m²||      |              #Z15 #V13"},
    {2066, "Ausbaulast-Feld@I       |bezogen auf DF |@F.FF |kN/m²||      |              #Z16 #V13"},
    // Schneelasten (block 2071, 30 lines)
    {2071, "Schneelasten                                                                       #Z1  #V 1 003"},
    {2072, "Schneezone: @AAAAAAAAAAAAA                                                         #Z2  #V 1 000"},
    {2073, "Geländehöhe: @FFF.FF m                                                             #Z3  #V 1 000"},
    {2074, "charakteristischer Wert der Schneelast sk =@FF.FF kN/m²                            #Z4  #V 1 000"},
    {2075, "Formbeiwerte @AAAAAAA| \\f2 m\\f1\\sub 1 | =@F.FF| |\\f2 m\\f1\\sub 2 | =@F.FF     #Z5  #V11 000-60-10 15 15-10 15"},
    {2076, "Schneegitter am @AAAAA ist vorhanden und @FF.FF m vom First entfernt               #Z6  #V 1 000"},
    {2077, "Schneesack am @AAAA mit der Höhe des Aufbaus von @F.FF m ist vorhanden             #Z7  #V 1 000"},
    {2078, "Schnee alternativ auch als außergewöhnliche Einwirkung mit @F.FF-fachen Schneelasten #Z8  #V 1 000"},
    {2079, "Faktor zur Abminderung während der Bauausführung = @F.FF                           #Z9  #V 1 000"},
    {2080, "Faktor zur Abminderung der Linienlast entlang der Traufe = @F.FF                   #Z10 #V 1 000"},
    {2081, "eigener Wert; nach Lastnorm für Zone und Geländehöhe sk =@FF.FF kN/m²              #Z11 #V 1 000"},
    {2091, "Lastnorm DIN 1055                                                                  #Z21 #V 1 003"},
    {2092, "Lastnorm DIN EN 1991                                                               #Z22 #V 1 003"},
    {2093, "Umgebungskoeffizient  Ce = @F.FF                                                   #Z23 #V 1 000"},
    {2094, "Temperaturkoeffizient Ct = @F.FF                                                   #Z24 #V 1 000"},
    {2095, "Schneesackberechnung mit: \\f2 g\\f1 =@F.FF kN/m3,  \\f2 m\\f1\\sub 2 \\nosupersub =@F.FF,  ls=@F.FF m  #Z25 #V 1 000"},
    // Windlasten (block 2181, 20 lines)
    {2181, "Windlasten                                                                                 #Z1  #V 1 003"},
    {2182, "Windzone: @AAAAAAAAAAAAAAAAAA,  @AAAAAAAAAAAAAAAAA                                         #Z2  #V 1 000"},
    {2183, "Gebäudehöhe: @FFF.FF m,  Gebäudelänge: @FF.FF m                                            #Z3  #V 1 000"},
    {2184, "Böengeschwindigkeitsdruck q =@FF.FF kN/m²                                                  #Z4  #V 1 000"},
    {2185, "Endpunkt des Unterwindbereiches am @AAAAAAAAAAAAAAAAA liegt @FF.FF m vom Fußpunkt entfernt #Z5  #V 1 000"},
    {2186, "Wind von links wird nicht berücksichtig                                                    #Z6  #V 1 000"},
    {2187, "Wind von rechts wird nicht berücksichtig                                                   #Z7  #V 1 000"},
    {2188, "Wind auf den Giebel wird nicht berücksichtig                                               #Z8  #V 1 000"},
    {2189, "Wind auf Randbereich des Daches wird nicht berücksichtigt                                  #Z9  #V 1 000"},
    {2190, "Wind auf Mittelbereich des Daches wird nicht berücksichtigt                                #Z10 #V 1 000"},
    {2191, "Abminderungsfaktor bei vorübergehenden Zuständen = @F.FF                                   #Z11 #V 1 000"},
    {2192, "Topographiebeiwert Co = @F.FF                                                              #Z12 #V 1 000"},
    {2193, "Traufenlänge der Randzone F = @F.FF m                                                      #Z13 #V 1 000"},
    {2194, "Gebäudebreite  = @FF.FF m                                                                  #Z14 #V 1 000"},
    {2195, "Abstand Traufe - Sparrenbeginn = @FF.FF m                                                  #Z15 #V 1 000"},
    {2196, "eigener Wert; nach Lastnorm für Windzone, Gelände und Gebäudehöhe q =@FF.FF kN/m²          #Z16 #V 1 000"},
};

// Turns the sort rule of the table into a compile error. The binary search in LoadKorvelString
// discards half of the remaining rows at each step by comparing ids, so a row in the wrong place
// could go unfound although it is there, and nothing would fail visibly at run time. The check can
// run in the compiler because the table is constexpr and std::is_sorted is constexpr from C++20
// on; with an older language standard this statement does not compile. It costs nothing when the
// program runs.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const SKorvelString& a, const SKorvelString& b) {
                               // A strict less-than, as std::is_sorted requires. The algorithm
                               // asks whether a later row is less than the one before it: with 22
                               // placed ahead of 21 the question is 21 < 22, which is true, and
                               // the build stops. Two rows with the same id give false both ways
                               // and therefore pass, so uniqueness has to be watched by hand when
                               // a row is added. Of two such rows the lookup would return the
                               // first, and the second could be reached only through
                               // GetKorvelStrings. The ordering here must stay the same as the one
                               // used by the search.
                               return a.nID < b.nID;
                             }),
              "the string table must be sorted by id");
}  // namespace

// Finds the row with exactly this id; there is no nearest match and no fallback text. The ids
// follow the report's blocks: a row's id is the block number plus its #Z row minus one, so row 4
// of block 21 is 21 + 4 - 1 = 24, the "lku=" line, and row 12 of block 871 is 882. Blocks have
// gaps where a row number is not used, which makes a missing id an ordinary result and not an
// exceptional one. strText is overwritten on both paths, so whatever it held before the call is
// lost.
bool LoadKorvelString(UINT nID, CString& strText)
{
  // Yields the first row whose id is not below nID, which is either the wanted row, the next
  // higher one, or the end of the table. For 24 it stops on 24 itself; for 27, which the table
  // does not have, it stops on 31. The comparison takes a row on the left and a bare id on the
  // right because std::lower_bound calls it in that order; std::upper_bound would call it the
  // other way round, so the lambda cannot be carried over unchanged.
  const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), nID,
                                   [](const SKorvelString& e, UINT id) { return e.nID < id; });
  // Both conditions are needed, and in this order. An id above the last one, such as 3000 against
  // 2196, leaves the iterator at the end, where there is no row to read, so the end test has to
  // come first and short-circuit the access to nID. The equality test then rejects the ids that
  // fall into a gap: 27 arrives here with the row of 31, and 0 arrives with the first row, 21.
  // Without it the caller would get the text of a neighbouring row and a result of true.
  if (it != std::end(kStrings) && it->nID == nID) {
    // The text goes over whole, with its padding blanks and the "#Z... #V..." trailer still
    // attached. Not every row has that trailer: 361 to 363 are plain labels that begin with the
    // character \x01 and end in a reference number, so code that cuts the trailer off must cope
    // with its absence. Their literals are written in two pieces because a hex escape takes in
    // every hex digit that follows it; joined together, "\x01" and the A of "Außergew." in 362
    // would be read as the single character \x1A.
    strText = it->pszText;
    // True says only that the id exists. The text is still a template at this point: most
    // placeholders begin with "@", as in "@FF.FF", while 1702 and 1703 carry printf conversions
    // such as %5.1lf, so one way of filling them in does not serve for all rows.
    return true;
  }
  // Clears the caller's string so that a failed lookup cannot leave the text of an earlier one
  // behind. This matters when one CString is reused for several ids in a row: after loading 26 and
  // then asking for 27, the string is empty and does not still hold the "lko=" line.
  strText.Empty();
  // The return value is the signal for an unknown id. A caller that ignores it carries on with an
  // empty string, and the row simply drops out of its output without any message from here.
  return false;
}

// Gives access to the complete table, for callers that want to go through all rows and not ask for
// one id. The array itself has internal linkage in the unnamed namespace, so other source files
// cannot name it and have to come through this function. What is returned is the table and not a
// copy: it has static storage duration, stays valid for the whole run of the program and must not
// be freed, and the const keeps callers from altering rows that LoadKorvelString reads as well.
const SKorvelString* GetKorvelStrings(int& count)
{
  // The number of rows is taken from the array's type, so adding or removing a row needs no second
  // edit here. It has to be passed out separately because the return below turns the array into a
  // bare pointer, which no longer knows its length. std::size would not accept such a pointer, so
  // the count can be formed only where the array itself is visible. The cast makes the narrowing
  // from std::size_t to the int of the interface explicit. Any value count had on entry is
  // replaced.
  count = static_cast<int>(std::size(kStrings));
  // Points at the first row; valid indices run from 0 to count - 1 in ascending id order. An index
  // is a position and not an id: index 0 holds id 21 and index 3 holds id 24, but index 6 already
  // holds 31, because 27 to 30 are not in the table. To get from an id to its row, use
  // LoadKorvelString or search the nID fields. There is no terminating entry, so a loop has to
  // stop by count.
  return kStrings;
}
