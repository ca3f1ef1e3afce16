<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnalysisTexts</name>
    <message>
        <source>Soil analysis</source>
        <translation>Bodenanalyse</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Schicht (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>MW</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Einstich</translation>
    </message>
    <message>
        <source>Top (cm)</source>
        <translation>Oben (cm)</translation>
    </message>
    <message>
        <source>Bottom (cm)</source>
        <translation>Unten (cm)</translation>
    </message>
    <message>
        <source>Thickness (cm)</source>
        <translation>Dicke (cm)</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Bis Ende</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Peak at (cm)</source>
        <translation>in Tiefe (cm)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1 of %2 penetrations reach %3 at %4 cm or less: %5 %</source>
        <translation>%1 von %2 Einstichen erreichen %3 bis %4 cm Tiefe: %5 %</translation>
    </message>
    <message>
        <source>Compaction: %1</source>
        <translation>Verdichtung: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>slight</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>No cone index (cone area below 0.9 cm²): values in newtons; threshold, hardpan and class are not available.</source>
        <translation>Kein Eindringwiderstand (Konusfläche unter 0,9 cm²): Werte in Newton; Schwellenwert, Verdichtungsschicht und Klasse sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Hardpan of each penetration (threshold %1)</source>
        <translation>Verdichtungsschicht jedes Einstichs (Schwellenwert %1)</translation>
    </message>
    <message>
        <source>Threshold %1: %2</source>
        <translation>Schwellenwert %1: %2</translation>
    </message>
    <message>
        <source>a value of one&apos;s own</source>
        <translation>ein eigener Wert</translation>
    </message>
    <message>
        <source>corrected to %1 % moisture, b = %2</source>
        <translation>korrigiert auf %1 % Feuchte, b = %2</translation>
    </message>
    <message>
        <source>b fitted on n = %1 pairs, within-layer R² = %2</source>
        <translation>b angepasst an n = %1 Paare, R² innerhalb der Schichten = %2</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Ausgelassen:</translation>
    </message>
    <message>
        <source>penetration %1: %2</source>
        <translation>Einstich %1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 penetration reaches %3 at %4 cm or less: %5 %</source>
        <translation>%1 von %2 Einstich erreicht %3 bis %4 cm Tiefe: %5 %</translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>Mean ± SD (%1)</source>
        <translation>Mittelwert ± SD (%1)</translation>
    </message>
    <message>
        <source>Difference A − B (%1)</source>
        <translation>Differenz A − B (%1)</translation>
    </message>
    <message>
        <source>Depth (cm)</source>
        <translation>Tiefe (cm)</translation>
    </message>
    <message>
        <source>p &lt; 0.05 (Welch&apos;s t-test)</source>
        <translation>p &lt; 0,05 (t-Test nach Welch)</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Schicht (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>MW</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>The mean moistures lie more than 2 percentage points apart (A %1 %, B %2 %): cone index depends strongly on moisture.</source>
        <translation>Die mittleren Feuchten liegen mehr als 2 Prozentpunkte auseinander (A %1 %, B %2 %): der Eindringwiderstand hängt stark von der Feuchte ab.</translation>
    </message>
    <message>
        <source>The penetrations compared were not all made with the same cone.</source>
        <translation>Die verglichenen Einstiche wurden nicht alle mit demselben Konus gemacht.</translation>
    </message>
    <message>
        <source>t</source>
        <extracomment>Statistical symbol (Welch&apos;s t statistic), written alike in every language.</extracomment>
        <translation>t</translation>
    </message>
    <message>
        <source>df</source>
        <extracomment>Statistical symbol (degrees of freedom), written alike in every language.</extracomment>
        <translation>df</translation>
    </message>
    <message>
        <source>p</source>
        <extracomment>Statistical symbol (the p-value), written alike in every language.</extracomment>
        <translation>p</translation>
    </message>
</context>
<context>
    <name>FieldMapTexts</name>
    <message>
        <source>Cone index %1 cm (%2)</source>
        <translation>Eindringwiderstand %1 cm (%2)</translation>
    </message>
    <message>
        <source>Force %1 cm (%2)</source>
        <translation>Kraft %1 cm (%2)</translation>
    </message>
    <message>
        <source>Top of the hardpan (cm)</source>
        <translation>Oberkante der Verdichtungsschicht (cm)</translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation>Maximum (%1)</translation>
    </message>
    <message>
        <source>Compaction class of the plot</source>
        <translation>Verdichtungsklasse des Messpunkts</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <translation>Schwellenwert %1</translation>
    </message>
    <message>
        <source>Penetrations without a position, not shown: %1.</source>
        <translation>Einstiche ohne Position, nicht dargestellt: %1.</translation>
    </message>
    <message>
        <source>No surface: it needs at least three penetrations with a position and a value, not all in a line.</source>
        <translation>Keine Fläche: sie braucht mindestens drei Einstiche mit Position und Wert, die nicht alle auf einer Linie liegen.</translation>
    </message>
    <message>
        <source>UTM zone %1 (EPSG %2), grid north up; the arrow points to true north</source>
        <translation>UTM-Zone %1 (EPSG %2), Gitternord oben; der Pfeil zeigt nach geografisch Nord</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>UTM zone %1 (EPSG %2), grid north up</source>
        <translation>UTM-Zone %1 (EPSG %2), Gitternord oben</translation>
    </message>
    <message>
        <source>none within %1 cm</source>
        <translation>keine innerhalb %1 cm</translation>
    </message>
    <message>
        <source>Measured on %1</source>
        <translation>Gemessen am %1</translation>
    </message>
    <message>
        <source>Measured from %1 to %2</source>
        <translation>Gemessen vom %1 bis %2</translation>
    </message>
    <message>
        <source>moisture %1 % (%2 to %3 %)</source>
        <translation>Feuchte %1 % (%2 bis %3 %)</translation>
    </message>
    <message>
        <source>Boundary: %1</source>
        <translation>Feldgrenze: %1</translation>
    </message>
    <message>
        <source>penetrations outside it (hollow): %1</source>
        <translation>Einstiche außerhalb (hohl): %1</translation>
    </message>
</context>
<context>
    <name>GeoModule</name>
    <message>
        <source>%1: not found</source>
        <translation>%1: nicht gefunden</translation>
    </message>
    <message>
        <source>a module of another version of the program</source>
        <translation>ein Modul einer anderen Version des Programms</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>%1 was not written: its folder does not exist.</source>
        <translation>%1 wurde nicht geschrieben: der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>%1 was not written: it is a folder.</source>
        <translation>%1 wurde nicht geschrieben: es ist ein Ordner.</translation>
    </message>
    <message>
        <source>%1 was not written: it is not a regular file (a device, a pipe or a socket).</source>
        <translation>%1 wurde nicht geschrieben: es ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket).</translation>
    </message>
    <message>
        <source>%1 was not written: the file is read-only.</source>
        <translation>%1 wurde nicht geschrieben: die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 was not written: there is no permission to write in its folder.</source>
        <translation>%1 wurde nicht geschrieben: es fehlt die Berechtigung, in den Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>%1 was not written: its content could not be made.</source>
        <translation>%1 wurde nicht geschrieben: sein Inhalt konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 wurde nicht geschrieben: %2.</translation>
    </message>
</context>
<context>
    <name>talmaro-cli</name>
    <message>
        <source>The port %1 (%2) is in use by another program, process %3; close it there first.</source>
        <translation>Der Anschluss %1 (%2) wird von einem anderen Programm benutzt, Prozess %3; schließen Sie ihn dort zuerst.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of centimetres.</source>
        <translation>%1 braucht eine ganze Zahl Zentimeter.</translation>
    </message>
    <message>
        <source>--min-share needs a whole per cent from 0 to 100.</source>
        <translation>--min-share braucht ganze Prozent von 0 bis 100.</translation>
    </message>
    <message>
        <source>--min-depth must not be deeper than --max-depth.</source>
        <translation>--min-depth darf nicht tiefer als --max-depth sein.</translation>
    </message>
    <message>
        <source>--max-depth needs 1 to 100 cm.</source>
        <translation>--max-depth braucht 1 bis 100 cm.</translation>
    </message>
    <message>
        <source>--step needs 1 cm up to --max-depth.</source>
        <translation>--step braucht 1 cm bis --max-depth.</translation>
    </message>
    <message>
        <source>--margin must not be deeper than --max-depth.</source>
        <translation>--margin darf nicht tiefer als --max-depth sein.</translation>
    </message>
    <message>
        <source>--format: unknown format "%1" (use shp, isoxml, gpkg or geojson).</source>
        <translation>--format: unbekanntes Format „%1“ (shp, isoxml, gpkg oder geojson verwenden).</translation>
    </message>
    <message>
        <source>--zones and --grid exclude each other.</source>
        <translation>--zones und --grid schließen einander aus.</translation>
    </message>
    <message>
        <source>--grid needs a cell size from 1 to 10000 metres.</source>
        <translation>--grid braucht eine Zellgröße von 1 bis 10000 Metern.</translation>
    </message>
    <message>
        <source>--zones needs a number of zones from 2 to 6.</source>
        <translation>--zones braucht eine Zonenzahl von 2 bis 6.</translation>
    </message>
    <message>
        <source>Field: %1 ha (the hull of the penetrations)</source>
        <translation>Feld: %1 ha (die Hülle der Einstiche)</translation>
    </message>
    <message>
        <source>Field: %1 ha</source>
        <translation>Feld: %1 ha</translation>
    </message>
    <message>
        <source>Ripped: %1 ha; not ripped: %2 ha</source>
        <translation>Gelockert: %1 ha; nicht gelockert: %2 ha</translation>
    </message>
    <message>
        <source>  at %1 cm: %2 ha</source>
        <translation>  auf %1 cm: %2 ha</translation>
    </message>
    <message>
        <source>Mean depth over the ripped area: %1 cm</source>
        <translation>Mittlere Tiefe über der gelockerten Fläche: %1 cm</translation>
    </message>
    <message>
        <source>Soil moved: %1 m³ against %2 m³ ripping the whole field at %3 cm (%4 % saved)</source>
        <translation>Bewegter Boden: %1 m³ gegenüber %2 m³ beim Lockern des ganzen Feldes auf %3 cm (%4 % gespart)</translation>
    </message>
    <message numerus="yes">
        <source>%1: a task of %n treatment zones written.</source>
        <translation>
            <numerusform>%1: ein Auftrag mit %n Behandlungszone geschrieben.</numerusform>
            <numerusform>%1: ein Auftrag mit %n Behandlungszonen geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The penetrations make no management zones (too few with every variable, or none that varies): give --grid CELL.</source>
        <translation>Die Einstiche ergeben keine Bewirtschaftungszonen (zu wenige mit allen Größen, oder keine, die sich ändert): --grid ZELLE angeben.</translation>
    </message>
    <message>
        <source>%1 gives no field boundary.</source>
        <translation>%1 ergibt keine Feldgrenze.</translation>
    </message>
    <message>
        <source>No penetration has a position: there is no field to plan.</source>
        <translation>Kein Einstich hat eine Position: es gibt kein Feld zu planen.</translation>
    </message>
    <message>
        <source>The positions could not be projected into their UTM zone.</source>
        <translation>Die Positionen ließen sich nicht in ihre UTM-Zone projizieren.</translation>
    </message>
    <message>
        <source>The penetrations span no area (fewer than three places, or all on a line): give --boundary.</source>
        <translation>Die Einstiche umspannen keine Fläche (weniger als drei Orte, oder alle auf einer Linie): --boundary angeben.</translation>
    </message>
    <message>
        <source>Left out by the exclusions or the quality flags: %1.</source>
        <translation>Durch Ausschlüsse oder Qualitätsmerkmale ausgelassen: %1.</translation>
    </message>
    <message>
        <source>Left out for want of a position: %1.</source>
        <translation>Mangels Position ausgelassen: %1.</translation>
    </message>
    <message>
        <source>The zones' polygons could not be made: %1.</source>
        <translation>Die Polygone der Zonen ließen sich nicht bilden: %1.</translation>
    </message>
    <message>
        <source>The plan has %1 polygons; terminals read at most %2: choose fewer zones or larger cells. Nothing was written.</source>
        <translation>Der Plan hat %1 Polygone; Terminals lesen höchstens %2: weniger Zonen oder größere Zellen wählen. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Warning: the name of %1 is longer than 8 characters; many terminals read only 8.3 names.</source>
        <translation>Warnung: der Name von %1 ist länger als 8 Zeichen; viele Terminals lesen nur 8.3-Namen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n zones written.</source>
        <translation>
            <numerusform>%1: %n Zone geschrieben.</numerusform>
            <numerusform>%1: %n Zonen geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>--layers: item %1 is not a layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation>--layers: Eintrag %1 ist keine Schicht „oben-unten“ in ganzen Zentimetern.</translation>
    </message>
    <message>
        <source>--layers: no layer given.</source>
        <translation>--layers: keine Schicht angegeben.</translation>
    </message>
    <message>
        <source>--layers: layer %1 lies outside 0 to 80 cm.</source>
        <translation>--layers: Schicht %1 liegt außerhalb von 0 bis 80 cm.</translation>
    </message>
    <message>
        <source>--layers: layer %1 has no depth (its top must lie above its bottom).</source>
        <translation>--layers: Schicht %1 hat keine Dicke (ihre Oberseite muss über ihrer Unterseite liegen).</translation>
    </message>
    <message>
        <source>--layers: layer %1 comes after %2 but lies above it (give the layers from the top down).</source>
        <translation>--layers: Schicht %1 folgt auf %2, liegt aber darüber (Schichten von oben nach unten angeben).</translation>
    </message>
    <message>
        <source>--layers: layer %1 overlaps layer %2.</source>
        <translation>--layers: Schicht %1 überlappt Schicht %2.</translation>
    </message>
    <message>
        <source>--off needs penetration numbers from 1, separated by commas (as the legend counts them).</source>
        <translation>--off braucht Einstichnummern ab 1, durch Kommas getrennt (wie die Legende sie zählt).</translation>
    </message>
    <message>
        <source>--unit: unknown unit &quot;%1&quot; (use MPa, kPa, psi or N).</source>
        <translation>--unit: unbekannte Einheit „%1“ (MPa, kPa, psi oder N verwenden).</translation>
    </message>
    <message>
        <source>--threshold needs a number above 0, with &quot;.&quot; as decimal sign (given: %1).</source>
        <translation>--threshold braucht eine Zahl über 0 mit „.“ als Dezimalzeichen (angegeben: %1).</translation>
    </message>
    <message>
        <source>--class-depth needs a whole number of cm from 0 to 80.</source>
        <translation>--class-depth braucht eine ganze Zahl in cm von 0 bis 80.</translation>
    </message>
    <message>
        <source>--table needs layers, hardpan or plots.</source>
        <translation>--table braucht layers, hardpan oder plots.</translation>
    </message>
    <message>
        <source>--format needs csv or json.</source>
        <translation>--format braucht csv oder json.</translation>
    </message>
    <message>
        <source>The file has plots 1 to %1; there is no plot %2.</source>
        <translation>Die Datei hat die Messpunkte 1 bis %1; es gibt keinen Messpunkt %2.</translation>
    </message>
    <message>
        <source>This project has no cone index (its cone area is below 0.9 cm²): it can only be analysed in newtons, without threshold, hardpan and class. Use --unit N.</source>
        <translation>Dieses Projekt hat keinen Eindringwiderstand (Konusfläche unter 0,9 cm²): es kann nur in Newton ausgewertet werden, ohne Schwellenwert, Verdichtungsschicht und Klasse. Verwenden Sie --unit N.</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; defaults are used where they were.</source>
        <translation>Die Analyseeinstellungen (%1) waren beschädigt; wo sie es waren, gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>%1 needs FILE.pen:PLOTS, the plots as &quot;2,3,5-7&quot; or &quot;all&quot; (given: %2).</source>
        <translation>%1 braucht DATEI.pen:MESSPUNKTE, die Messpunkte als „2,3,5-7“ oder „all“ (angegeben: %2).</translation>
    </message>
    <message>
        <source>--table needs depths or layers.</source>
        <translation>--table braucht depths oder layers.</translation>
    </message>
    <message>
        <source>--plot needs a file ending in .png, .pdf or .svg.</source>
        <translation>--plot braucht eine Datei mit der Endung .png, .pdf oder .svg.</translation>
    </message>
    <message>
        <source>%1 has plots 1 to %2; there is no plot %3.</source>
        <translation>%1 hat die Messpunkte 1 bis %2; es gibt keinen Messpunkt %3.</translation>
    </message>
    <message>
        <source>Warning: the mean moistures of the groups lie more than 2 percentage points apart (A %1 %, B %2 %); cone index depends strongly on moisture.</source>
        <translation>Warnung: die mittleren Feuchten der Gruppen liegen mehr als 2 Prozentpunkte auseinander (A %1 %, B %2 %); der Eindringwiderstand hängt stark von der Feuchte ab.</translation>
    </message>
    <message>
        <source>Warning: the penetrations compared were not all made with the same cone.</source>
        <translation>Warnung: die verglichenen Einstiche wurden nicht alle mit demselben Konus gemacht.</translation>
    </message>
    <message>
        <source>compare needs both groups: --a FILE.pen:PLOTS and --b FILE.pen:PLOTS.</source>
        <translation>compare braucht beide Gruppen: --a DATEI.pen:MESSPUNKTE und --b DATEI.pen:MESSPUNKTE.</translation>
    </message>
    <message>
        <source>Group %1 holds no penetration.</source>
        <translation>Gruppe %1 enthält keinen Einstich.</translation>
    </message>
    <message>
        <source>Projects without cone index (cone area below 0.9 cm²) are compared in newtons, and only with each other: the groups mix them with projects in cone index.</source>
        <translation>Projekte ohne Eindringwiderstand (Konusfläche unter 0,9 cm²) werden in Newton verglichen, und nur untereinander: die Gruppen mischen sie mit Projekten mit Eindringwiderstand.</translation>
    </message>
    <message>
        <source>--format: unknown format &quot;%1&quot; (use GPKG, GeoJSON, KML, &quot;ESRI Shapefile&quot;, CSV or PostgreSQL).</source>
        <translation>--format: unbekanntes Format „%1“ (GPKG, GeoJSON, KML, &quot;ESRI Shapefile&quot;, CSV oder PostgreSQL verwenden).</translation>
    </message>
    <message>
        <source>The format of %1 is not known from its name (.gpkg, .geojson, .kml, .shp, .csv or PG:...): give --format.</source>
        <translation>Das Format von %1 ist aus dem Namen nicht erkennbar (.gpkg, .geojson, .kml, .shp, .csv oder PG:...): geben Sie --format an.</translation>
    </message>
    <message>
        <source>--what needs penetrations or plots.</source>
        <translation>--what braucht penetrations oder plots.</translation>
    </message>
    <message>
        <source>--overwrite and --append exclude each other.</source>
        <translation>--overwrite und --append schließen einander aus.</translation>
    </message>
    <message>
        <source>--append works with GeoPackage and PostgreSQL only.</source>
        <translation>--append funktioniert nur mit GeoPackage und PostgreSQL.</translation>
    </message>
    <message>
        <source>%1 exists: give --overwrite to replace it (or --append to add to a GeoPackage or database).</source>
        <translation>%1 existiert: geben Sie --overwrite an, um es zu ersetzen (oder --append, um an ein GeoPackage oder eine Datenbank anzufügen).</translation>
    </message>
    <message>
        <source>%1 holds measurements that %2 holds already, from %3 (the same serial number, date and readings): nothing was written.</source>
        <translation>%1 enthält Einstiche, die %2 bereits enthält, aus %3 (gleiche Seriennummer, gleiches Datum und gleiche Messwerte): nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 is being written by another export, which did not finish within a minute: nothing was written. Try again when it is done.</source>
        <translation>%1 wird gerade von einem anderen Export geschrieben, der nicht innerhalb einer Minute fertig wurde: nichts wurde geschrieben. Versuchen Sie es erneut, wenn er fertig ist.</translation>
    </message>
    <message>
        <source>The table penetrations in %1 has no primary key on id, and it cannot be added (the same id twice?): nothing was written. Make the ids unique, then run: ALTER TABLE penetrations DROP CONSTRAINT penetrations_pkey, ADD PRIMARY KEY (id)</source>
        <translation>Die Tabelle penetrations in %1 hat keinen Primärschlüssel auf id, und er lässt sich nicht hinzufügen (dieselbe id zweimal?): nichts wurde geschrieben. Machen Sie die ids eindeutig und führen Sie dann aus: ALTER TABLE penetrations DROP CONSTRAINT penetrations_pkey, ADD PRIMARY KEY (id)</translation>
    </message>
    <message>
        <source>GDAL has no driver for the format of %1.</source>
        <translation>GDAL hat keinen Treiber für das Format von %1.</translation>
    </message>
    <message>
        <source>%1 could not be created or opened: nothing was written.</source>
        <translation>%1 konnte nicht angelegt oder geöffnet werden: nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Writing %1 failed: nothing was written.</source>
        <translation>Schreiben von %1 fehlgeschlagen: nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Written without a point, for want of a position: %1.</source>
        <translation>Mangels Position ohne Punkt geschrieben: %1.</translation>
    </message>
    <message>
        <source>Left out for want of a position: %1 (the format holds no feature without a point).</source>
        <translation>Mangels Position ausgelassen: %1 (das Format kennt keine Objekte ohne Punkt).</translation>
    </message>
    <message>
        <source>--quantity needs ci, hardpan, peak or class.</source>
        <translation>--quantity braucht ci, hardpan, peak oder class.</translation>
    </message>
    <message>
        <source>--layer needs one layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation>--layer braucht eine Schicht „oben-unten“ in ganzen Zentimetern.</translation>
    </message>
    <message>
        <source>--power needs a number above 0, with &quot;.&quot; as decimal sign.</source>
        <translation>--power braucht eine Zahl über 0 mit „.“ als Dezimalzeichen.</translation>
    </message>
    <message>
        <source>--cell needs a cell size in metres above 0, with &quot;.&quot; as decimal sign.</source>
        <translation>--cell braucht eine Zellgröße in Metern über 0 mit „.“ als Dezimalzeichen.</translation>
    </message>
    <message>
        <source>--layer: %1 is not one of the analysis layers (%2).</source>
        <translation>--layer: %1 ist keine der Analyseschichten (%2).</translation>
    </message>
    <message>
        <source>No penetration of this file (of those switched on) has a position: there is no map to draw.</source>
        <translation>Kein (eingeschalteter) Einstich dieser Datei hat eine Position: es gibt keine Karte zu zeichnen.</translation>
    </message>
    <message>
        <source>The positions could not be projected (GDAL does not know the UTM zone; is the PROJ database installed?).</source>
        <translation>Die Positionen konnten nicht projiziert werden (GDAL kennt die UTM-Zone nicht; ist die PROJ-Datenbank installiert?).</translation>
    </message>
    <message>
        <source>Penetrations without a position, left out: %1.</source>
        <translation>Einstiche ohne Position, ausgelassen: %1.</translation>
    </message>
    <message>
        <source>No surface: it needs at least three penetrations with a position and a value, not all in a line.</source>
        <translation>Keine Fläche: sie braucht mindestens drei Einstiche mit Position und Wert, die nicht alle auf einer Linie liegen.</translation>
    </message>
    <message>
        <source>No penetration with a position has a value of this quantity: there is nothing to interpolate.</source>
        <translation>Kein Einstich mit Position hat einen Wert dieser Größe: es gibt nichts zu interpolieren.</translation>
    </message>
    <message>
        <source>--cell %1 makes too many cells (more than %2): choose larger cells.</source>
        <translation>--cell %1 ergibt zu viele Zellen (mehr als %2): wählen Sie größere Zellen.</translation>
    </message>
    <message>
        <source>%1 could not be written. %2</source>
        <translation>%1 konnte nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>The output file must end in .csv or .xlsx (given: %1).</source>
        <translation>Die Ausgabedatei muss auf .csv oder .xlsx enden (angegeben: %1).</translation>
    </message>
    <message>
        <source>%1 is an input file; it cannot be the output too.</source>
        <translation>%1 ist eine Eingabedatei; sie kann nicht zugleich die Ausgabe sein.</translation>
    </message>
    <message>
        <source>--table needs wide or long.</source>
        <translation>--table braucht wide oder long.</translation>
    </message>
    <message>
        <source>--dialect needs comma or semicolon.</source>
        <translation>--dialect braucht comma oder semicolon.</translation>
    </message>
    <message>
        <source>%1 was not written: its folder does not exist.</source>
        <translation>%1 wurde nicht geschrieben: der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>%1 was not written: there is no permission to write in its folder.</source>
        <translation>%1 wurde nicht geschrieben: es fehlt die Berechtigung, in den Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>%1 was not written: the disk refused it (full, or removed).</source>
        <translation>%1 wurde nicht geschrieben: der Datenträger hat es abgelehnt (voll oder entfernt).</translation>
    </message>
    <message>
        <source>%1 exists already; add --overwrite to replace it.</source>
        <translation>%1 existiert bereits; geben Sie --overwrite an, um es zu ersetzen.</translation>
    </message>
    <message>
        <source>Unknown option %1 for %2 (talmaro-cli %2 --help lists its options).</source>
        <translation>Unbekannte Option %1 für %2 (talmaro-cli %2 --help nennt seine Optionen).</translation>
    </message>
    <message>
        <source>Option %1 is given twice; give it once.</source>
        <translation>Die Option %1 ist zweimal angegeben; geben Sie sie einmal an.</translation>
    </message>
    <message>
        <source>Option %1 needs a value.</source>
        <translation>Die Option %1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>Option %1 takes no value (given: %2).</source>
        <translation>Die Option %1 nimmt keinen Wert (angegeben: %2).</translation>
    </message>
    <message>
        <source>Option %1 needs a whole number from %2 to %3 (given: %4).</source>
        <translation>Die Option %1 braucht eine ganze Zahl von %2 bis %3 (angegeben: %4).</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The boundary %1 cannot be read as GIS data.</source>
        <translation>Die Feldgrenze %1 kann nicht als GIS-Daten gelesen werden.</translation>
    </message>
    <message>
        <source>The boundary %1 has no layer %2.</source>
        <translation>Die Feldgrenze %1 hat keine Ebene %2.</translation>
    </message>
    <message>
        <source>The boundary %1 holds no polygon: a field boundary needs one.</source>
        <translation>Die Feldgrenze %1 enthält kein Polygon: eine Feldgrenze braucht eines.</translation>
    </message>
    <message>
        <source>The boundary %1 cannot be transformed into UTM (EPSG %2).</source>
        <translation>Die Feldgrenze %1 kann nicht nach UTM (EPSG %2) umgerechnet werden.</translation>
    </message>
    <message>
        <source>The boundary %1 does not overlap the penetrations: none lies inside it.</source>
        <translation>Die Feldgrenze %1 überdeckt die Einstiche nicht: keiner liegt darin.</translation>
    </message>
    <message>
        <source>Penetrations outside the boundary: %1.</source>
        <translation>Einstiche außerhalb der Feldgrenze: %1.</translation>
    </message>
    <message>
        <source>Boundary: %1.</source>
        <translation>Feldgrenze: %1.</translation>
    </message>
    <message>
        <source>--zones needs a whole number of zones from 2 to 6.</source>
        <translation>--zones verlangt eine ganze Zahl von Zonen von 2 bis 6.</translation>
    </message>
    <message>
        <source>--min-zone-ha needs an area in hectares of 0 or more, with &quot;.&quot; as decimal sign.</source>
        <translation>--min-zone-ha verlangt eine Fläche in Hektar von 0 oder mehr, mit „.“ als Dezimalzeichen.</translation>
    </message>
    <message>
        <source>The format of %1 is not known from its name: the zones are written as .gpkg, .shp, .geojson or .csv.</source>
        <translation>Das Format von %1 ist am Namen nicht zu erkennen: Die Zonen werden als .gpkg, .shp, .geojson oder .csv geschrieben.</translation>
    </message>
    <message>
        <source>Left out by the analysis (exclusions, flags): %1.</source>
        <translation>Von der Analyse ausgelassen (Ausschlüsse, Markierungen): %1.</translation>
    </message>
    <message>
        <source>%1 is the same in every penetration: it is not used for the zones.</source>
        <translation>%1 ist in jedem Einstich gleich: Es wird für die Zonen nicht verwendet.</translation>
    </message>
    <message>
        <source>Every variable is the same in every penetration: there are no zones to find.</source>
        <translation>Jede Größe ist in jedem Einstich gleich: Es gibt keine Zonen zu finden.</translation>
    </message>
    <message>
        <source>The penetrations with a position do not span an area: there is no field to divide into zones.</source>
        <translation>Die Einstiche mit Position spannen keine Fläche auf: Es gibt kein Feld, das in Zonen zu teilen wäre.</translation>
    </message>
    <message>
        <source>--cell makes too many cells for this field: choose larger cells.</source>
        <translation>--cell ergibt für dieses Feld zu viele Zellen: Wählen Sie größere Zellen.</translation>
    </message>
    <message>
        <source>Penetrations without a position (in the zones, not on the map): %1.</source>
        <translation>Einstiche ohne Position (in den Zonen, nicht auf der Karte): %1.</translation>
    </message>
    <message>
        <source>The GDAL module could not be loaded.</source>
        <translation>Das GDAL-Modul konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>%1 exists: give --overwrite to replace it.</source>
        <translation>%1 ist vorhanden: Geben Sie --overwrite an, um es zu ersetzen.</translation>
    </message>
    <message>
        <source>%1: %2 zones of %3 penetrations written.</source>
        <translation>%1: %2 Zonen aus %3 Einstichen geschrieben.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>%1 (in N for the files without cone index)</source>
        <translation>%1 (in N für die Dateien ohne Eindringwiderstand)</translation>
    </message>
    <message>
        <source>No such folder: %1</source>
        <translation>Kein solcher Ordner: %1</translation>
    </message>
    <message>
        <source>Unknown verb: %1</source>
        <translation>Unbekanntes Verb: %1</translation>
    </message>
    <message>
        <source>--port needs a port number 1 to %1.</source>
        <translation>--port braucht eine Schnittstellennummer von 1 bis %1.</translation>
    </message>
    <message>
        <source>The plan has no projects; nothing was sent.</source>
        <translation>Der Messplan enthält keine Projekte; nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>--plot needs a plot number.</source>
        <translation>--plot braucht eine Messpunktnummer.</translation>
    </message>
    <message>
        <source>--off needs penetrations 1 to %1, separated by commas.</source>
        <translation>--off braucht Einstiche von 1 bis %1, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>%1 was not written: it is a folder.</source>
        <translation>%1 wurde nicht geschrieben: es ist ein Ordner.</translation>
    </message>
    <message>
        <source>%1 was not written: it is not a regular file (a device, a pipe or a socket).</source>
        <translation>%1 wurde nicht geschrieben: es ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket).</translation>
    </message>
    <message>
        <source>%1 was not written: the file is read-only.</source>
        <translation>%1 wurde nicht geschrieben: die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 was not written: its content could not be made.</source>
        <translation>%1 wurde nicht geschrieben: sein Inhalt konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>The file has more than %1 penetrations, more than the program reads from one file.</source>
        <translation>Die Datei hat mehr als %1 Einstiche, mehr als das Programm aus einer Datei liest.</translation>
    </message>
    <message>
        <source>%1 was not written: the %2 table has %3 rows, more than a spreadsheet sheet holds (1048575). Write it as CSV, which holds any number of rows, or write the wide table (one row per penetration).</source>
        <translation>%1 wurde nicht geschrieben: die Tabelle %2 hat %3 Zeilen, mehr als ein Tabellenblatt fasst (1048575). Schreiben Sie sie als CSV, das beliebig viele Zeilen fasst, oder schreiben Sie die breite Tabelle (eine Zeile je Einstich).</translation>
    </message>
    <message>
        <source>%1 is given twice: each file can go into the output once.</source>
        <translation>%1 ist zweimal angegeben: jede Datei kann nur einmal in die Ausgabe.</translation>
    </message>
    <message>
        <source>Give either --threshold or --threshold-preset, not both.</source>
        <translation>Geben Sie entweder --threshold oder --threshold-preset an, nicht beides.</translation>
    </message>
    <message>
        <source>--threshold-preset: unknown preset &quot;%1&quot; (use %2).</source>
        <translation>--threshold-preset: unbekannte Vorgabe „%1“ (verwenden Sie %2).</translation>
    </message>
    <message>
        <source>--min-thickness needs a whole number of cm from 1 to 81.</source>
        <translation>--min-thickness braucht eine ganze Zahl von cm von 1 bis 81.</translation>
    </message>
    <message>
        <source>--exclude: unknown flag &quot;%1&quot; (use empty, short, refusal, spike, outlier, no_moisture, no_position, outside).</source>
        <translation>--exclude: unbekanntes Merkmal „%1“ (verwenden Sie empty, short, refusal, spike, outlier, no_moisture, no_position, outside).</translation>
    </message>
    <message>
        <source>--moisture-ref needs a moisture in % by volume above 0 and up to 100, with &quot;.&quot; as decimal sign.</source>
        <translation>--moisture-ref braucht eine Feuchte in Vol.-% über 0 und bis 100, mit „.“ als Dezimalzeichen.</translation>
    </message>
    <message>
        <source>--moisture-exponent needs a number (negative: wetter soil is softer, e.g. -1.5) or fit.</source>
        <translation>--moisture-exponent braucht eine Zahl (negativ: feuchterer Boden ist weicher, z. B. -1.5) oder fit.</translation>
    </message>
    <message>
        <source>--moisture-exponent needs --moisture-ref PERCENT.</source>
        <translation>--moisture-exponent braucht --moisture-ref PROZENT.</translation>
    </message>
    <message>
        <source>The moisture exponent cannot be fitted: the moisture does not vary between the penetrations. Give it with --moisture-exponent.</source>
        <translation>Der Feuchteexponent lässt sich nicht anpassen: Die Feuchte ist bei allen Einstichen gleich. Geben Sie ihn mit --moisture-exponent an.</translation>
    </message>
    <message>
        <source>This file has no cone index (cone area below 0.9 cm²): there is no threshold to count hectares by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a whole number of centimetres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--min-share needs a whole per cent from 0 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--min-depth must not be deeper than --max-depth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--max-depth needs 1 to 100 cm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--step needs 1 cm up to --max-depth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--margin must not be deeper than --max-depth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format: unknown format &quot;%1&quot; (use shp, isoxml, gpkg or geojson).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zones and --grid exclude each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--grid needs a cell size from 1 to 10000 metres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zones needs a number of zones from 2 to 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 ha (the hull of the penetrations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripped: %1 ha; not ripped: %2 ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  at %1 cm: %2 ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean depth over the ripped area: %1 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil moved: %1 m³ against %2 m³ ripping the whole field at %3 cm (%4 % saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The penetrations make no management zones (too few with every variable, or none that varies): give --grid CELL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives no field boundary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No penetration has a position: there is no field to plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positions could not be projected into their UTM zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The penetrations span no area (fewer than three places, or all on a line): give --boundary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out by the exclusions or the quality flags: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out for want of a position: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zones&apos; polygons could not be made: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan has %1 polygons; terminals read at most %2: choose fewer zones or larger cells. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: the name of %1 is longer than 8 characters; many terminals read only 8.3 names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b = %2.</source>
        <translation>Korrigiert auf %1 % Feuchte, b = %2.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b fitted on each file.</source>
        <translation>Korrigiert auf %1 % Feuchte, b für jede Datei angepasst.</translation>
    </message>
    <message>
        <source>%1: b = %2 fitted (n = %3, within-layer R² = %4).</source>
        <translation>%1: b = %2 angepasst (n = %3, R² innerhalb der Schichten = %4).</translation>
    </message>
    <message>
        <source>--paper needs a4 or letter.</source>
        <translation>--paper braucht a4 oder letter.</translation>
    </message>
    <message>
        <source>%1: the field report written.</source>
        <translation>%1: der Feldbericht ist geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Left out for want of a value in every layer: %n penetrations.</source>
        <translation>
            <numerusform>Ausgelassen, weil nicht jede Schicht einen Wert hat: %n Einstich.</numerusform>
            <numerusform>Ausgelassen, weil nicht jede Schicht einen Wert hat: %n Einstiche.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations are too few: %1 zones need at least %2.</source>
        <translation>
            <numerusform>%n Einstich ist zu wenig: %1 Zonen brauchen mindestens %2.</numerusform>
            <numerusform>%n Einstiche sind zu wenig: %1 Zonen brauchen mindestens %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--off: the plots of this file have %n penetrations; there is no penetration %1.</source>
        <translation>
            <numerusform>--off: die Messpunkte dieser Datei haben %n Einstich; es gibt keinen Einstich %1.</numerusform>
            <numerusform>--off: die Messpunkte dieser Datei haben %n Einstiche; es gibt keinen Einstich %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The moisture exponent cannot be fitted on %n pairs of moisture and layer cone index: it needs at least %1. Give it with --moisture-exponent.</source>
        <translation>
            <numerusform>Der Feuchteexponent lässt sich nicht aus %n Paar von Feuchte und Schicht-Eindringwiderstand anpassen: Es braucht mindestens %1. Geben Sie ihn mit --moisture-exponent an.</numerusform>
            <numerusform>Der Feuchteexponent lässt sich nicht aus %n Paaren von Feuchte und Schicht-Eindringwiderstand anpassen: Es braucht mindestens %1. Geben Sie ihn mit --moisture-exponent an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %n files; values in %1.</source>
        <translation>
            <numerusform>Aus %n Datei; Werte in %1.</numerusform>
            <numerusform>Aus %n Dateien; Werte in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;wide&quot;: %n penetrations</source>
        <translation>
            <numerusform>Blatt „wide“: %n Einstich</numerusform>
            <numerusform>Blatt „wide“: %n Einstiche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;long&quot;: %n readings</source>
        <translation>
            <numerusform>Blatt „long“: %n Messwert</numerusform>
            <numerusform>Blatt „long“: %n Messwerte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;layers&quot;: %n layers</source>
        <translation>
            <numerusform>Blatt „layers“: %n Schicht</numerusform>
            <numerusform>Blatt „layers“: %n Schichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long table: %n readings.</source>
        <translation>
            <numerusform>Lange Tabelle: %n Messwert.</numerusform>
            <numerusform>Lange Tabelle: %n Messwerte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wide table: %n penetrations.</source>
        <translation>
            <numerusform>Breite Tabelle: %n Einstich.</numerusform>
            <numerusform>Breite Tabelle: %n Einstiche.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations</source>
        <translation>
            <numerusform>%n Einstich</numerusform>
            <numerusform>%n Einstiche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plots</source>
        <translation>
            <numerusform>%n Messpunkt</numerusform>
            <numerusform>%n Messpunkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n Messwert</numerusform>
            <numerusform>%n Messwerte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations written to %1.</source>
        <translation>
            <numerusform>%n Einstich in %1 geschrieben.</numerusform>
            <numerusform>%n Einstiche in %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plots written to %1.</source>
        <translation>
            <numerusform>%n Messpunkt in %1 geschrieben.</numerusform>
            <numerusform>%n Messpunkte in %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3 written to %4.</source>
        <translation>%1, %2 und %3 in %4 geschrieben.</translation>
    </message>
    <message>
        <source>%1; %2; %3.</source>
        <translation>%1; %2; %3.</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::AnalysisDialog</name>
    <message>
        <source>Soil analysis</source>
        <translation>Bodenanalyse</translation>
    </message>
    <message>
        <source>Top (cm)</source>
        <translation>Oben (cm)</translation>
    </message>
    <message>
        <source>Bottom (cm)</source>
        <translation>Unten (cm)</translation>
    </message>
    <message>
        <source>Add layer</source>
        <translation>Schicht hinzufügen</translation>
    </message>
    <message>
        <source>Remove layer</source>
        <translation>Schicht entfernen</translation>
    </message>
    <message>
        <source>Default layers</source>
        <translation>Standardschichten</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Class depth</source>
        <translation>Klassentiefe</translation>
    </message>
    <message>
        <source>Unit of the results</source>
        <translation>Einheit der Ergebnisse</translation>
    </message>
    <message>
        <source>Layer %1: top and bottom must be whole numbers of cm.</source>
        <translation>Schicht %1: Oben und Unten müssen ganze Zahlen in cm sein.</translation>
    </message>
    <message>
        <source>Give at least one layer.</source>
        <translation>Geben Sie mindestens eine Schicht an.</translation>
    </message>
    <message>
        <source>Layer %1 lies outside 0 to 80 cm.</source>
        <translation>Schicht %1 liegt außerhalb von 0 bis 80 cm.</translation>
    </message>
    <message>
        <source>Layer %1 has no depth: its top must lie above its bottom.</source>
        <translation>Schicht %1 hat keine Dicke: ihre Oberseite muss über ihrer Unterseite liegen.</translation>
    </message>
    <message>
        <source>Layer %1 lies above the layer before it: give the layers from the top down.</source>
        <translation>Schicht %1 liegt über der Schicht davor: geben Sie die Schichten von oben nach unten an.</translation>
    </message>
    <message>
        <source>Layer %1 overlaps the layer before it.</source>
        <translation>Schicht %1 überlappt die Schicht davor.</translation>
    </message>
    <message>
        <source>The threshold must be a number above 0.</source>
        <translation>Der Schwellenwert muss eine Zahl über 0 sein.</translation>
    </message>
    <message>
        <source>Value of my own</source>
        <translation>Eigener Wert</translation>
    </message>
    <message>
        <source>Root growth limited, 2.0 MPa</source>
        <translation>Wurzelwachstum begrenzt, 2,0 MPa</translation>
    </message>
    <message>
        <source>300 psi (2.07 MPa)</source>
        <translation>300 psi (2,07 MPa)</translation>
    </message>
    <message>
        <source>Root growth severely limited, 2.5 MPa</source>
        <translation>Wurzelwachstum stark begrenzt, 2,5 MPa</translation>
    </message>
    <message>
        <source>Forest and turf, 3.0 MPa</source>
        <translation>Wald und Rasen, 3,0 MPa</translation>
    </message>
    <message>
        <source>Correct to a moisture of</source>
        <translation>Korrigieren auf eine Feuchte von</translation>
    </message>
    <message>
        <source>fit b on the project</source>
        <translation>b am Projekt anpassen</translation>
    </message>
    <message>
        <source>b =</source>
        <translation>b =</translation>
    </message>
    <message>
        <source>Thinnest hardpan</source>
        <translation>Dünnste Verdichtungsschicht</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>The moisture exponent b must be a number (negative: wetter soil is softer, e.g. -1.5).</source>
        <translation>Der Feuchteexponent b muss eine Zahl sein (negativ: feuchterer Boden ist weicher, z. B. -1,5).</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::AnalysisMenus</name>
    <message>
        <source>Analysis...</source>
        <translation>Analyse...</translation>
    </message>
    <message>
        <source>Layers...</source>
        <translation>Schichten...</translation>
    </message>
    <message>
        <source>Threshold line</source>
        <translation>Schwellenwertlinie</translation>
    </message>
    <message>
        <source>Hardpan band</source>
        <translation>Band der Verdichtungsschicht</translation>
    </message>
    <message>
        <source>Soil analysis</source>
        <translation>Bodenanalyse</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; the defaults are used where they were.</source>
        <translation>Die Analyseeinstellungen (%1) waren beschädigt; wo sie es waren, gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>Quality...</source>
        <translation>Qualität...</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ComPortDialog</name>
    <message>
        <source>Check...</source>
        <translation>Prüfen...</translation>
    </message>
    <message>
        <source>List the serial devices, whether you may open them, and ask the logger on the selected port for its identity</source>
        <translation>Die seriellen Geräte auflisten, prüfen, ob Sie sie öffnen dürfen, und den Logger an der gewählten Schnittstelle nach seiner Kennung fragen</translation>
    </message>
    <message>
        <source>Serial port check</source>
        <translation>Prüfung der seriellen Schnittstelle</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::CompareDialog</name>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Group A:</source>
        <translation>Gruppe A:</translation>
    </message>
    <message>
        <source>Group B:</source>
        <translation>Gruppe B:</translation>
    </message>
    <message>
        <source>Add .pen file...</source>
        <translation>.pen-Datei hinzufügen...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is no .pen file that can be read.</source>
        <translation>%1 ist keine lesbare .pen-Datei.</translation>
    </message>
    <message>
        <source>Add .pen files</source>
        <translation>.pen-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Penetration data (*.pen)</source>
        <translation>Messdaten (*.pen)</translation>
    </message>
    <message>
        <source>Add a .pen file, then tick the plots of group A and of group B.</source>
        <translation>Fügen Sie eine .pen-Datei hinzu und haken Sie dann die Messpunkte der Gruppe A und der Gruppe B an.</translation>
    </message>
    <message>
        <source>Tick the plots of group A and of group B.</source>
        <translation>Haken Sie die Messpunkte der Gruppe A und der Gruppe B an.</translation>
    </message>
    <message>
        <source>Save the comparison</source>
        <translation>Vergleich speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;PDF-Dokument (*.pdf);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>Der Vergleich konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>%1 %2 (%3 of %4)</source>
        <translation>%1 %2 (%3 von %4)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::CompareMenus</name>
    <message>
        <source>Compare...</source>
        <translation>Vergleichen...</translation>
    </message>
    <message>
        <source>%1 (on screen)</source>
        <translation>%1 (auf dem Bildschirm)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::DesktopApp</name>
    <message>
        <source>Some lines of %1 could not be read (%2); their settings are back at their defaults.</source>
        <translation>Einige Zeilen von %1 waren nicht lesbar (%2); ihre Einstellungen stehen wieder auf den Standardwerten.</translation>
    </message>
    <message>
        <source>No project was saved. The downloaded data stay in the program; you will be asked again before they are replaced or the program ends.</source>
        <translation>Es wurde kein Projekt gespeichert. Die ausgelesenen Daten bleiben im Programm; bevor sie ersetzt werden oder das Programm endet, werden Sie erneut gefragt.</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapCanvas</name>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>Plot %1 (%2), penetration %3: %4</source>
        <translation>Messpunkt %1 (%2), Einstich %3: %4</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapMenu</name>
    <message>
        <source>Field map</source>
        <translation>Feldkarte</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>Die Messdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The map needs the GDAL module of the program, which could not be loaded:</source>
        <translation>Die Karte braucht das GDAL-Modul des Programms, das nicht geladen werden konnte:</translation>
    </message>
    <message>
        <source>Field map...</source>
        <translation>Feldkarte...</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapWindow</name>
    <message>
        <source>Field map</source>
        <translation>Feldkarte</translation>
    </message>
    <message>
        <source>Cone index of a layer</source>
        <translation>Eindringwiderstand einer Schicht</translation>
    </message>
    <message>
        <source>Top of the hardpan</source>
        <translation>Oberkante der Verdichtungsschicht</translation>
    </message>
    <message>
        <source>Peak cone index</source>
        <translation>Maximaler Eindringwiderstand</translation>
    </message>
    <message>
        <source>Compaction class of the plot</source>
        <translation>Verdichtungsklasse des Messpunkts</translation>
    </message>
    <message>
        <source>Interpolated surface</source>
        <translation>Interpolierte Fläche</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>The map could not be printed.</source>
        <translation>Die Karte konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save the field map</source>
        <translation>Feldkarte speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;PDF-Dokument (*.pdf);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Feldgrenze</translation>
    </message>
    <message>
        <source>Field boundaries (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;All files (*)</source>
        <translation>Feldgrenzen (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Boundary...</source>
        <translation>Feldgrenze...</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Keine Feldgrenze</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Field (ha)</source>
        <translation>Feld (ha)</translation>
    </message>
    <message>
        <source>At or above (ha)</source>
        <translation>Auf oder über (ha)</translation>
    </message>
    <message>
        <source>At or above (%)</source>
        <translation>Auf oder über (%)</translation>
    </message>
    <message>
        <source>Hardpan top (cm)</source>
        <translation>Oberkante Verdichtung (cm)</translation>
    </message>
    <message>
        <source>Hardpan bottom (cm)</source>
        <translation>Unterkante Verdichtung (cm)</translation>
    </message>
    <message>
        <source>Hardpan within %1 cm</source>
        <translation>Verdichtung innerhalb %1 cm</translation>
    </message>
    <message>
        <source>Hectares at or above the threshold of %1 %2 (the hardpan: where at least half the penetrations have one within %3 cm), field: %4.</source>
        <translation>Hektar auf oder über dem Schwellenwert von %1 %2 (Verdichtung: wo mindestens die Hälfte der Einstiche eine innerhalb %3 cm hat), Feld: %4.</translation>
    </message>
    <message>
        <source>the hull of the penetrations</source>
        <translation>die konvexe Hülle der Einstiche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::GisExportAction</name>
    <message>
        <source>GIS...</source>
        <translation>GIS...</translation>
    </message>
    <message>
        <source>Export GIS layers</source>
        <translation>GIS-Ebenen exportieren</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::MainWindow</name>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::QualityScreen</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>short</source>
        <translation>zu kurz</translation>
    </message>
    <message>
        <source>refusal</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>spike</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>outlier</source>
        <translation>Ausreißer</translation>
    </message>
    <message>
        <source>no moisture</source>
        <translation>keine Feuchte</translation>
    </message>
    <message>
        <source>no position</source>
        <translation>keine Position</translation>
    </message>
    <message>
        <source>outside the boundary</source>
        <translation>außerhalb der Feldgrenze</translation>
    </message>
    <message>
        <source>The project was measured at another speed than 3 cm/s.</source>
        <translation>Das Projekt wurde mit einer anderen Geschwindigkeit als 3 cm/s gemessen.</translation>
    </message>
    <message>
        <source>Its cone is not one of the two standard 30° cones (3.23 or 1.30 cm²).</source>
        <translation>Sein Konus ist keiner der beiden Normkonen mit 30° (3,23 oder 1,30 cm²).</translation>
    </message>
    <message>
        <source>Quality of the penetrations</source>
        <translation>Qualität der Einstiche</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished">Messpunkt</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation type="unfinished">Einstich</translation>
    </message>
    <message>
        <source>Last (cm)</source>
        <translation>Letzte (cm)</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Left out because</source>
        <translation>Ausgelassen wegen</translation>
    </message>
    <message>
        <source>&amp;Exclude...</source>
        <translation>&amp;Auslassen...</translation>
    </message>
    <message>
        <source>&amp;Include</source>
        <translation>&amp;Einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>The project on screen was not read from a .pen file: save it as one to keep exclusions beside it.</source>
        <translation>Das angezeigte Projekt wurde nicht aus einer .pen-Datei gelesen: speichern Sie es als solche, um Auslassungen daneben aufzubewahren.</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Auslassen</translation>
    </message>
    <message>
        <source>Why is it left out (e.g. stone, on the wheel track)?</source>
        <translation>Warum wird sie ausgelassen (z. B. Stein, in der Fahrspur)?</translation>
    </message>
    <message>
        <source>%1 could not be written; the exclusions saved before stay as they were.</source>
        <translation>%1 konnte nicht geschrieben werden; die zuvor gespeicherten Auslassungen bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b = %2.</source>
        <translation>Korrigiert auf %1 % Feuchte, b = %2.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, but b cannot be fitted: %2 pairs of moisture and layer value, at least %3 needed, with moisture that varies.</source>
        <translation>Korrigiert auf %1 % Feuchte, aber b lässt sich nicht anpassen: %2 Paare von Feuchte und Schichtwert, mindestens %3 nötig, mit wechselnder Feuchte.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b = %2 fitted (n = %3, within-layer R² = %4).</source>
        <translation>Korrigiert auf %1 % Feuchte, b = %2 angepasst (n = %3, R² innerhalb der Schichten = %4).</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations left out.</source>
        <translation>
            <numerusform>%n Einstich ausgelassen.</numerusform>
            <numerusform>%n Einstiche ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SerialDoctor</name>
    <message>
        <source>  not found: is the adapter plugged in and the cable connected?</source>
        <translation>  nicht gefunden: Ist der Adapter eingesteckt und das Kabel angeschlossen?</translation>
    </message>
    <message>
        <source>  access: you may open it</source>
        <translation>  Zugriff: Sie dürfen sie öffnen</translation>
    </message>
    <message>
        <source>  access: refused (%1)</source>
        <translation>  Zugriff: verweigert (%1)</translation>
    </message>
    <message>
        <source>  remedy: add yourself to the group &quot;%1&quot; (sudo adduser %2 %1),
          then log out and log in again</source>
        <translation>  Abhilfe: Treten Sie der Gruppe „%1“ bei (sudo adduser %2 %1),
          dann ab- und wieder anmelden</translation>
    </message>
    <message>
        <source>  remedy: you are in the group &quot;%1&quot; but this session started before you
          joined it: log out and log in again</source>
        <translation>  Abhilfe: Sie sind in der Gruppe „%1“, aber diese Sitzung begann vor dem
          Beitritt: ab- und wieder anmelden</translation>
    </message>
    <message>
        <source>  remedy: the device lets no group member open it; ask the administrator to
          give the group &quot;%1&quot; read and write access (a udev rule)</source>
        <translation>  Abhilfe: Das Gerät lässt keine Gruppenmitglieder zu; bitten Sie den Administrator,
          der Gruppe „%1“ Lese- und Schreibrechte zu geben (eine udev-Regel)</translation>
    </message>
    <message>
        <source>  in use: no other program holds it</source>
        <translation>  Belegung: kein anderes Programm hält sie</translation>
    </message>
    <message>
        <source>  in use: held by %1; close it first</source>
        <translation>  Belegung: von %1 gehalten; schließen Sie %1 zuerst</translation>
    </message>
    <message>
        <source>  no USB identity (a built-in port or a pseudo-terminal)</source>
        <translation>  keine USB-Kennung (eingebaute Schnittstelle oder Pseudo-Terminal)</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>&lt;- the chosen port</source>
        <translation>&lt;- die gewählte Schnittstelle</translation>
    </message>
    <message>
        <source>  not listed by the system as a serial port</source>
        <translation>  vom System nicht als serielle Schnittstelle geführt</translation>
    </message>
    <message>
        <source>No serial device found. Plug in the logger&apos;s USB serial adapter.</source>
        <translation>Kein serielles Gerät gefunden. Stecken Sie den USB-Seriell-Adapter des Loggers ein.</translation>
    </message>
    <message>
        <source>The logger answered on %1: serial number %2.</source>
        <translation>Der Logger hat auf %1 geantwortet: Seriennummer %2.</translation>
    </message>
    <message>
        <source>No answer from a logger on %1: check that the logger is on and the cable is in its socket.</source>
        <translation>Keine Antwort eines Loggers auf %1: Ist der Logger eingeschaltet und das Kabel eingesteckt?</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SpreadsheetDialog</name>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Export für Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add .pen files</source>
        <translation>.pen-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Penetration files (*.pen)</source>
        <translation>Messdateien (*.pen)</translation>
    </message>
    <message>
        <source>CSV (text, one table)</source>
        <translation>CSV (Text, eine Tabelle)</translation>
    </message>
    <message>
        <source>XLSX (workbook: both tables, about, layers)</source>
        <translation>XLSX (Arbeitsmappe: beide Tabellen, „about“, „layers“)</translation>
    </message>
    <message>
        <source>Wide: one row per penetration, a column per cm</source>
        <translation>Breit: eine Zeile pro Einstich, eine Spalte pro cm</translation>
    </message>
    <message>
        <source>Long: one row per reading</source>
        <translation>Lang: eine Zeile pro Messwert</translation>
    </message>
    <message>
        <source>Cone index in MPa</source>
        <translation>Eindringwiderstand in MPa</translation>
    </message>
    <message>
        <source>Cone index in kPa</source>
        <translation>Eindringwiderstand in kPa</translation>
    </message>
    <message>
        <source>Cone index in psi</source>
        <translation>Eindringwiderstand in psi</translation>
    </message>
    <message>
        <source>Force in N</source>
        <translation>Kraft in N</translation>
    </message>
    <message>
        <source>Comma: 1.5,2.0 (R, Python, English spreadsheets)</source>
        <translation>Komma: 1.5,2.0 (R, Python, englische Tabellenprogramme)</translation>
    </message>
    <message>
        <source>Semicolon: 1,5;2,0 (spreadsheets in most of Europe)</source>
        <translation>Semikolon: 1,5;2,0 (Tabellenprogramme in fast ganz Europa)</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>Tabelle:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>CSV dialect:</source>
        <translation>CSV-Dialekt:</translation>
    </message>
    <message>
        <source>A project whose cone area is below 0.9 cm² has no cone index: its readings are written in N, its unit column saying so.</source>
        <translation>Ein Projekt mit einer Konusfläche unter 0,9 cm² hat keinen Eindringwiderstand: seine Messwerte werden in N geschrieben, wie seine Einheitenspalte angibt.</translation>
    </message>
    <message>
        <source>Files (several make one table):</source>
        <translation>Dateien (mehrere ergeben eine Tabelle):</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SpreadsheetMenu</name>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Export für Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Spreadsheet...</source>
        <translation>Tabellenkalkulation...</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>%1 (on screen, not saved)</source>
        <translation>%1 (auf dem Bildschirm, nicht gespeichert)</translation>
    </message>
    <message>
        <source>Of the project on screen:</source>
        <translation>Vom angezeigten Projekt:</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ZonesCanvas</name>
    <message>
        <source>%1 zones, zone 1 the softest (north up)</source>
        <translation>%1 Zonen, Zone 1 die weichste (Norden oben)</translation>
    </message>
    <message>
        <source>Zone %1: %2 ha</source>
        <translation>Zone %1: %2 ha</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ZonesMenu</name>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Zones...</source>
        <translation>Zonen...</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>Die Messdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Every variable is the same in every penetration: there are no zones to find.</source>
        <translation>Jede Größe ist in jedem Einstich gleich: Es gibt keine Zonen zu finden.</translation>
    </message>
    <message>
        <source>The penetrations with a position do not span an area: there is no field to divide into zones.</source>
        <translation>Die Einstiche mit Position spannen keine Fläche auf: Es gibt kein Feld, das in Zonen zu teilen wäre.</translation>
    </message>
    <message>
        <source>Saving the zones needs the GDAL module of the program, which could not be loaded:</source>
        <translation>Das Speichern der Zonen braucht das GDAL-Modul des Programms, das nicht geladen werden konnte:</translation>
    </message>
    <message>
        <source>The zones need the GDAL module of the program, which could not be loaded:</source>
        <translation>Die Zonen brauchen das GDAL-Modul des Programms, das nicht geladen werden konnte:</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations are too few for zones: 2 zones need at least 6.</source>
        <translation>
            <numerusform>%n Einstich ist zu wenig für Zonen: 2 Zonen brauchen mindestens 6.</numerusform>
            <numerusform>%n Einstiche sind zu wenig für Zonen: 2 Zonen brauchen mindestens 6.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ZonesWindow</name>
    <message>
        <source>suggested</source>
        <translation>vorgeschlagen</translation>
    </message>
    <message>
        <source>%1 (suggested)</source>
        <translation>%1 (vorgeschlagen)</translation>
    </message>
    <message>
        <source>Left out for want of a value in every layer: %1.</source>
        <translation>Ausgelassen, weil nicht jede Schicht einen Wert hat: %1.</translation>
    </message>
    <message>
        <source>Left out by the analysis: %1.</source>
        <translation>Von der Analyse ausgelassen: %1.</translation>
    </message>
    <message>
        <source>Save the zones</source>
        <translation>Zonen speichern</translation>
    </message>
    <message>
        <source>GeoPackage (*.gpkg);;Shapefile (*.shp);;GeoJSON (*.geojson);;CSV (*.csv)</source>
        <translation>GeoPackage (*.gpkg);;Shapefile (*.shp);;GeoJSON (*.geojson);;CSV (*.csv)</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>&amp;Number of zones:</source>
        <translation>&amp;Anzahl der Zonen:</translation>
    </message>
    <message>
        <source>FPI</source>
        <translation>FPI</translation>
    </message>
    <message>
        <source>NCE</source>
        <translation>NCE</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations in the zones.</source>
        <translation>
            <numerusform>%n Einstich in den Zonen.</numerusform>
            <numerusform>%n Einstiche in den Zonen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrescriptionMapTexts</name>
    <message>
        <source>Working depth</source>
        <translation>Arbeitstiefe</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>no ripping</source>
        <translation>keine Lockerung</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Feldgrenze</translation>
    </message>
    <message>
        <source>No zones to show.</source>
        <translation>Keine Zonen anzuzeigen.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::PrescriptionWindow</name>
    <message>
        <source>Field boundary</source>
        <translation>Feldgrenze</translation>
    </message>
    <message>
        <source>Field boundaries (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;All files (*)</source>
        <translation>Feldgrenzen (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tillage prescription</source>
        <translation>Lockerungsplan</translation>
    </message>
    <message>
        <source>Rules of the prescription</source>
        <translation>Regeln des Plans</translation>
    </message>
    <message>
        <source>Margin below the hardpan</source>
        <translation>Zuschlag unter der Verdichtungsschicht</translation>
    </message>
    <message>
        <source>Shallowest working depth</source>
        <translation>Geringste Arbeitstiefe</translation>
    </message>
    <message>
        <source>Deepest working depth</source>
        <translation>Größte Arbeitstiefe</translation>
    </message>
    <message>
        <source>Depth step</source>
        <translation>Tiefenstufe</translation>
    </message>
    <message>
        <source>Rip a zone from a share of</source>
        <translation>Zone lockern ab einem Anteil von</translation>
    </message>
    <message>
        <source>A zone is ripped when at least this share of its penetrations needs it.</source>
        <translation>Eine Zone wird gelockert, wenn mindestens dieser Anteil ihrer Einstiche es braucht.</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Management zones</source>
        <translation>Bewirtschaftungszonen</translation>
    </message>
    <message>
        <source>Grid cells</source>
        <translation>Rasterzellen</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Anzahl der Zonen</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Vorgeschlagen</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Zellgröße</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Boundary...</source>
        <translation>Feldgrenze...</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Keine Feldgrenze</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Shapefile (terminal)</source>
        <translation>Shapefile (Terminal)</translation>
    </message>
    <message>
        <source>ISOXML task data (terminal)</source>
        <translation>ISOXML-Auftragsdaten (Terminal)</translation>
    </message>
    <message>
        <source>GeoPackage (GIS)</source>
        <translation>GeoPackage (GIS)</translation>
    </message>
    <message>
        <source>GeoJSON (GIS)</source>
        <translation>GeoJSON (GIS)</translation>
    </message>
    <message>
        <source>Save for the terminal...</source>
        <translation>Für das Terminal speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>the hull of the penetrations</source>
        <translation>die Hülle der Einstiche</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>Field (the hull of the penetrations)</source>
        <translation>Feld (die Hülle der Einstiche)</translation>
    </message>
    <message>
        <source>Polygons</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Ripped</source>
        <translation>Gelockert</translation>
    </message>
    <message>
        <source>Not ripped</source>
        <translation>Nicht gelockert</translation>
    </message>
    <message>
        <source>At %1 cm</source>
        <translation>Auf %1 cm</translation>
    </message>
    <message>
        <source>Mean depth over the ripped area</source>
        <translation>Mittlere Tiefe über der gelockerten Fläche</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Soil moved</source>
        <translation>Bewegter Boden</translation>
    </message>
    <message>
        <source>%1 m³</source>
        <translation>%1 m³</translation>
    </message>
    <message>
        <source>Ripping the whole field at %1 cm</source>
        <translation>Lockern des ganzen Feldes auf %1 cm</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespart</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Suggested (%1)</source>
        <translation>Vorgeschlagen (%1)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::PrescriptionMenu</name>
    <message>
        <source>Tillage prescription</source>
        <translation>Lockerungsplan</translation>
    </message>
    <message>
        <source>Folder for the task data (TASKDATA)</source>
        <translation>Ordner für die Auftragsdaten (TASKDATA)</translation>
    </message>
    <message>
        <source>Shapefile (*.shp)</source>
        <translation>Shapefile (*.shp)</translation>
    </message>
    <message>
        <source>GeoPackage (*.gpkg)</source>
        <translation>GeoPackage (*.gpkg)</translation>
    </message>
    <message>
        <source>GeoJSON (*.geojson)</source>
        <translation>GeoJSON (*.geojson)</translation>
    </message>
    <message>
        <source>Save for the terminal</source>
        <translation>Für das Terminal speichern</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it?</source>
        <translation>%1 ist schon vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>Die Messdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The prescription needs the GDAL module of the program, which could not be loaded:</source>
        <translation>Der Lockerungsplan braucht das GDAL-Modul des Programms, das nicht geladen werden konnte:</translation>
    </message>
    <message>
        <source>The shallowest working depth is deeper than the deepest: there is nothing to plan.</source>
        <translation>Die geringste Arbeitstiefe ist tiefer als die größte: es gibt nichts zu planen.</translation>
    </message>
    <message>
        <source>The penetrations make no management zones (too few, or none that varies): choose grid cells.</source>
        <translation>Die Einstiche ergeben keine Bewirtschaftungszonen (zu wenige, oder keiner, der sich unterscheidet): Rasterzellen wählen.</translation>
    </message>
    <message>
        <source>The penetrations span no area (fewer than three places, or all on a line): choose a field boundary.</source>
        <translation>Die Einstiche umspannen keine Fläche (weniger als drei Orte, oder alle auf einer Linie): eine Feldgrenze wählen.</translation>
    </message>
    <message>
        <source>Prescription...</source>
        <translation>Lockerungsplan...</translation>
    </message>
</context>
<context>
    <name>ReportProfiles</name>
    <message>
        <source>Cone index (%1)</source>
        <translation>Eindringwiderstand (%1)</translation>
    </message>
    <message>
        <source>Depth (cm)</source>
        <translation>Tiefe (cm)</translation>
    </message>
    <message>
        <source>Band: mean ± SD</source>
        <translation>Band: Mittelwert ± SD</translation>
    </message>
    <message>
        <source>Threshold %1 %2</source>
        <translation>Grenzwert %1 %2</translation>
    </message>
    <message>
        <source>No readings to draw.</source>
        <translation>Keine Messwerte zum Zeichnen.</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Schicht (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean (%1)</source>
        <translation>Mittelwert (%1)</translation>
    </message>
    <message>
        <source>SD (%1)</source>
        <translation>SD (%1)</translation>
    </message>
    <message>
        <source>Median (%1)</source>
        <translation>Median (%1)</translation>
    </message>
    <message>
        <source>Min. (%1)</source>
        <translation>Min. (%1)</translation>
    </message>
    <message>
        <source>Max. (%1)</source>
        <translation>Max. (%1)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldReportMenu</name>
    <message>
        <source>Field report</source>
        <translation>Feldbericht</translation>
    </message>
    <message>
        <source>Field report...</source>
        <translation>Feldbericht...</translation>
    </message>
    <message>
        <source>The measurement on screen could not be read.</source>
        <translation>Die angezeigten Messdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The field report could not be printed.</source>
        <translation>Der Feldbericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>%1: the field report written.</source>
        <translation>%1: der Feldbericht ist geschrieben.</translation>
    </message>
</context>
<context>
    <name>FieldReport</name>
    <message>
        <source>no date recorded</source>
        <translation>kein Datum erfasst</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 cm², %2°</source>
        <translation>%1 cm², %2°</translation>
    </message>
    <message>
        <source>conforms to ASABE S313.3</source>
        <translation>entspricht ASABE S313.3</translation>
    </message>
    <message>
        <source>does not conform to ASABE S313.3 (30° with 3.23 or 1.30 cm²)</source>
        <translation>entspricht nicht ASABE S313.3 (30° mit 3,23 oder 1,30 cm²)</translation>
    </message>
    <message>
        <source>%1 cm/s</source>
        <translation>%1 cm/s</translation>
    </message>
    <message>
        <source>does not conform to ASABE S313.3 (3 cm/s)</source>
        <translation>entspricht nicht ASABE S313.3 (3 cm/s)</translation>
    </message>
    <message>
        <source>mean %1 % (%2 to %3 %)</source>
        <translation>Mittel %1 % (%2 bis %3 %)</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>cone index corrected to %1 % (exponent %2)</source>
        <translation>Eindringwiderstand auf %1 % korrigiert (Exponent %2)</translation>
    </message>
    <message>
        <source>cone index as measured</source>
        <translation>Eindringwiderstand wie gemessen</translation>
    </message>
    <message>
        <source>%1 of %2 plots not compacted</source>
        <translation>%1 von %2 Messpunkten nicht verdichtet</translation>
    </message>
    <message>
        <source>%1 of %2 plots slightly compacted</source>
        <translation>%1 von %2 Messpunkten leicht verdichtet</translation>
    </message>
    <message>
        <source>%1 of %2 plots moderately compacted</source>
        <translation>%1 von %2 Messpunkten mäßig verdichtet</translation>
    </message>
    <message>
        <source>%1 of %2 plots severely compacted</source>
        <translation>%1 von %2 Messpunkten stark verdichtet</translation>
    </message>
    <message>
        <source>a value of one&apos;s own</source>
        <translation>ein eigener Wert</translation>
    </message>
    <message>
        <source>root growth limited (Taylor, Roberson and Parker 1966; da Silva, Kay and Perfect 1994)</source>
        <translation>Wurzelwachstum eingeschränkt (Taylor, Roberson und Parker 1966; da Silva, Kay und Perfect 1994)</translation>
    </message>
    <message>
        <source>300 psi, the extension rule of thumb (Duiker 2002)</source>
        <translation>300 psi, die Faustregel der Beratung (Duiker 2002)</translation>
    </message>
    <message>
        <source>root growth severely limited (Taylor, Roberson and Parker 1966; Bengough et al. 2011)</source>
        <translation>Wurzelwachstum stark eingeschränkt (Taylor, Roberson und Parker 1966; Bengough et al. 2011)</translation>
    </message>
    <message>
        <source>forest and turf (Greacen and Sands 1980)</source>
        <translation>Wald und Rasen (Greacen und Sands 1980)</translation>
    </message>
    <message>
        <source>No prescription could be made: %1</source>
        <translation>Es ließ sich keine Bearbeitungskarte erstellen: %1</translation>
    </message>
    <message>
        <source>No deep tillage needed.</source>
        <translation>Keine Tiefenlockerung nötig.</translation>
    </message>
    <message>
        <source>Rip %1 ha of the %2 ha at a mean depth of %3 cm.</source>
        <translation>%1 ha der %2 ha lockern, im Mittel %3 cm tief.</translation>
    </message>
    <message>
        <source>That moves %1 m³ of soil instead of %2 m³ ripping the whole field at %3 cm: %4 % saved.</source>
        <translation>Das bewegt %1 m³ Boden statt %2 m³ bei Lockerung des ganzen Feldes auf %3 cm: %4 % gespart.</translation>
    </message>
    <message>
        <source>Field report of %1</source>
        <translation>Feldbericht zu %1</translation>
    </message>
    <message>
        <source>The measurement</source>
        <translation>Die Messdaten</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Seriennummer des Loggers</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Konus</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Soil moisture</source>
        <translation>Bodenfeuchte</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Compacted area</source>
        <translation>Verdichtete Fläche</translation>
    </message>
    <message>
        <source>No penetration has a position: the areas and the maps cannot be worked out.</source>
        <translation>Kein Einstich hat eine Position: Flächen und Karten lassen sich nicht ermitteln.</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>%1 (the hull of the penetrations)</source>
        <translation>%1 (die Hülle der Einstiche)</translation>
    </message>
    <message>
        <source>%1 (boundary %2)</source>
        <translation>%1 (Feldgrenze %2)</translation>
    </message>
    <message>
        <source>no layer reaches the threshold</source>
        <translation>keine Schicht erreicht den Schwellenwert</translation>
    </message>
    <message>
        <source>%1 cm: %2 ha (%3 %) at or above the threshold</source>
        <translation>%1 cm: %2 ha (%3 %) am oder über dem Schwellenwert</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Most compacted layer</source>
        <translation>Am stärksten verdichtete Schicht</translation>
    </message>
    <message>
        <source>%1 ha (%2 %) of the field</source>
        <translation>%1 ha (%2 %) des Feldes</translation>
    </message>
    <message>
        <source>median top %1 cm, bottom %2 cm</source>
        <translation>Oberkante im Median %1 cm, Unterkante %2 cm</translation>
    </message>
    <message>
        <source>Hardpan</source>
        <translation>Verdichtungsschicht</translation>
    </message>
    <message>
        <source>Recommendation</source>
        <translation>Empfehlung</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Prescription: the working depth of each zone</source>
        <translation>Bearbeitungskarte: die Arbeitstiefe jeder Zone</translation>
    </message>
    <message>
        <source>no reading at all</source>
        <translation>überhaupt kein Messwert</translation>
    </message>
    <message>
        <source>stopped above the target depth</source>
        <translation>über der Zieltiefe beendet</translation>
    </message>
    <message>
        <source>stopped on hard ground</source>
        <translation>auf hartem Boden beendet</translation>
    </message>
    <message>
        <source>a reading far above its neighbours</source>
        <translation>ein Messwert weit über seinen Nachbarn</translation>
    </message>
    <message>
        <source>stands out of its plot</source>
        <translation>weicht von seinem Messpunkt ab</translation>
    </message>
    <message>
        <source>no moisture reading</source>
        <translation>keine Feuchtemessung</translation>
    </message>
    <message>
        <source>no position</source>
        <translation>keine Position</translation>
    </message>
    <message>
        <source>outside the boundary</source>
        <translation>außerhalb der Feldgrenze</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>Quality of the measurement</source>
        <translation>Qualität der Messdaten</translation>
    </message>
    <message>
        <source>Penetrations planned</source>
        <translation>Einstiche geplant</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>analysed</source>
        <translation>ausgewertet</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>weggelassen</translation>
    </message>
    <message>
        <source>Quality flags</source>
        <translation>Qualitätsmerkmale</translation>
    </message>
    <message>
        <source>No penetration carries a flag.</source>
        <translation>Kein Einstich trägt ein Merkmal.</translation>
    </message>
    <message>
        <source>Left out, and why</source>
        <translation>Weggelassen, und warum</translation>
    </message>
    <message>
        <source>No penetration was left out.</source>
        <translation>Kein Einstich wurde weggelassen.</translation>
    </message>
    <message>
        <source>Soil moisture per plot</source>
        <translation>Bodenfeuchte je Messpunkt</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Wie die Ergebnisse zu lesen sind</translation>
    </message>
    <message>
        <source>Cone index</source>
        <translation>Eindringwiderstand</translation>
    </message>
    <message>
        <source>The cone index is the force it takes to push the cone into the soil, divided by the area of the cone&apos;s base, in megapascals (MPa). The higher it is, the harder it is for roots to grow through the soil; from about 2 MPa on, root growth is limited.</source>
        <translation>Der Eindringwiderstand ist die Kraft, die es braucht, den Konus in den Boden zu drücken, geteilt durch die Grundfläche des Konus, in Megapascal (MPa). Je höher er ist, desto schwerer wachsen Wurzeln durch den Boden; ab etwa 2 MPa ist das Wurzelwachstum eingeschränkt.</translation>
    </message>
    <message>
        <source>Why moisture matters</source>
        <translation>Warum die Feuchte zählt</translation>
    </message>
    <message>
        <source>Dry soil is harder than wet soil: the same field reads higher after a dry spell and lower after rain. Compare fields and years measured at a similar moisture, or with the cone index corrected to one reference moisture.</source>
        <translation>Trockener Boden ist härter als nasser: Dasselbe Feld misst nach einer Trockenperiode höher und nach Regen niedriger. Vergleichen Sie Felder und Jahre, die bei ähnlicher Feuchte gemessen wurden, oder mit dem auf eine Bezugsfeuchte korrigierten Eindringwiderstand.</translation>
    </message>
    <message>
        <source>The classes</source>
        <translation>Die Klassen</translation>
    </message>
    <message>
        <source>The class of a plot is the share of its penetrations that reach the threshold at the class depth or less: none below 30 %, slight from 30 to 50 %, moderate above 50 up to 75 %, severe above 75 %.</source>
        <translation>Die Klasse eines Messpunkts ist der Anteil seiner Einstiche, die den Schwellenwert bis zur Klassentiefe erreichen: keine unter 30 %, leicht von 30 bis 50 %, mäßig über 50 bis 75 %, stark über 75 %.</translation>
    </message>
    <message>
        <source>The hardpan</source>
        <translation>Die Verdichtungsschicht</translation>
    </message>
    <message>
        <source>A hardpan is a layer in which the cone index stays at or above the threshold. Its top and bottom are the depths where it begins and ends; loosening the soil just below the bottom breaks it, and ripping deeper than that moves soil for nothing.</source>
        <translation>Eine Verdichtungsschicht ist eine Schicht, in der der Eindringwiderstand am oder über dem Schwellenwert bleibt. Ober- und Unterkante sind die Tiefen, in denen sie beginnt und endet; eine Lockerung knapp unter der Unterkante bricht sie auf, tiefer zu lockern bewegt Boden umsonst.</translation>
    </message>
    <message>
        <source>The maps</source>
        <translation>Die Karten</translation>
    </message>
    <message>
        <source>The colours between the points are interpolated from the nearest penetrations: the farther a place is from a penetration, the less certain its colour.</source>
        <translation>Die Farben zwischen den Punkten sind aus den nächsten Einstichen interpoliert: Je weiter ein Ort von einem Einstich entfernt ist, desto unsicherer ist seine Farbe.</translation>
    </message>
    <message>
        <source>Report of %1</source>
        <translation>Bericht vom %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>%1: %2 % of the penetrations reach the threshold; compaction %3</source>
        <translation>%1: %2 % der Einstiche erreichen den Schwellenwert; Verdichtung %3</translation>
    </message>
</context>
<context>
    <name>ShownProject</name>
    <message>
        <source>switched off in the legend</source>
        <translation>in der Legende ausgeschaltet</translation>
    </message>
    <message>
        <source>Left out, switched off in the legend: %1.</source>
        <translation>Ausgelassen, in der Legende ausgeschaltet: %1.</translation>
    </message>
    <message>
        <source>The project on screen is in no .pen file yet, so no exclusions file applies.</source>
        <translation>Das angezeigte Projekt steht noch in keiner .pen-Datei, daher gilt keine Datei mit Auslassungen.</translation>
    </message>
    <message>
        <source>Left out as listed in %1: %2.</source>
        <translation>Ausgelassen laut %1: %2.</translation>
    </message>
</context>
</TS>
