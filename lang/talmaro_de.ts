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
        <translation>Mittel</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SA</translation>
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
        <translation>Messung</translation>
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
        <translation>Bis zum Ende</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>Peak at (cm)</source>
        <translation>Spitze bei (cm)</translation>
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
        <translation>%1 von %2 Messungen erreichen %3 bis %4 cm Tiefe: %5 %</translation>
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
        <translation>Kein Konusindex (Konusfläche unter 0,9 cm²): Werte in Newton; Schwellenwert, Verdichtung und Klasse sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Hardpan of each penetration (threshold %1)</source>
        <translation>Verdichtungsschicht jeder Messung (Schwellenwert %1)</translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>%1 against %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean ± SD (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference A − B (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p &lt; 0.05 (Welch&apos;s t-test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation type="unfinished">Schicht (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation type="unfinished">n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished">Mittel</translation>
    </message>
    <message>
        <source>SD</source>
        <translation type="unfinished">SA</translation>
    </message>
    <message>
        <source>The mean moistures lie more than 2 percentage points apart (A %1 %, B %2 %): cone index depends strongly on moisture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The penetrations compared were not all made with the same cone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldMapTexts</name>
    <message>
        <source>Cone index %1 cm (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force %1 cm (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of the hardpan (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compaction class of the plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>threshold %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penetrations without a position, not shown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No surface: it needs at least three penetrations with a position and a value, not all in a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTM zone %1 (EPSG %2), north up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeoModule</name>
    <message>
        <source>%1: not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a module of another version of the program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talmaro-cli</name>
    <message>
        <source>--layers: item %1 is not a layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation>--layers: Eintrag %1 ist keine Schicht &quot;oben-unten&quot; in ganzen Zentimetern.</translation>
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
        <source>--plot needs a plot number from 1.</source>
        <translation>--plot braucht eine Parzellennummer ab 1.</translation>
    </message>
    <message>
        <source>--off needs penetration numbers from 1, separated by commas (as the legend counts them).</source>
        <translation>--off braucht Messungsnummern ab 1, durch Kommas getrennt (wie die Legende sie zählt).</translation>
    </message>
    <message>
        <source>--unit: unknown unit &quot;%1&quot; (use MPa, kPa, psi or N).</source>
        <translation>--unit: unbekannte Einheit &quot;%1&quot; (MPa, kPa, psi oder N verwenden).</translation>
    </message>
    <message>
        <source>--threshold needs a number above 0, with &quot;.&quot; as decimal sign (given: %1).</source>
        <translation>--threshold braucht eine Zahl über 0 mit &quot;.&quot; als Dezimalzeichen (angegeben: %1).</translation>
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
        <translation>Die Datei hat die Parzellen 1 bis %1; es gibt keine Parzelle %2.</translation>
    </message>
    <message>
        <source>--off: the plots of this file have %1 penetrations; there is no penetration %2.</source>
        <translation>--off: die Parzellen dieser Datei haben %1 Messungen; es gibt keine Messung %2.</translation>
    </message>
    <message>
        <source>This project has no cone index (its cone area is below 0.9 cm²): it can only be analysed in newtons, without threshold, hardpan and class. Use --unit N.</source>
        <translation>Dieses Projekt hat keinen Konusindex (Konusfläche unter 0,9 cm²): es kann nur in Newton ausgewertet werden, ohne Schwellenwert, Verdichtung und Klasse. Verwenden Sie --unit N.</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; defaults are used where they were.</source>
        <translation>Die Analyseeinstellungen (%1) waren beschädigt; wo sie es waren, gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>%1 needs FILE.pen:PLOTS, the plots as &quot;2,3,5-7&quot; or &quot;all&quot; (given: %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--table needs depths or layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--plot needs a file ending in .png, .pdf or .svg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has plots 1 to %2; there is no plot %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: the mean moistures of the groups lie more than 2 percentage points apart (A %1 %, B %2 %); cone index depends strongly on moisture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: the penetrations compared were not all made with the same cone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compare needs both groups: --a FILE.pen:PLOTS and --b FILE.pen:PLOTS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1 holds no penetration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects without cone index (cone area below 0.9 cm²) are compared in newtons, and only with each other: the groups mix them with projects in cone index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format: unknown format &quot;%1&quot; (use GPKG, GeoJSON, KML, &quot;ESRI Shapefile&quot;, CSV or PostgreSQL).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format of %1 is not known from its name (.gpkg, .geojson, .kml, .shp, .csv or PG:...): give --format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--what needs penetrations or plots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--overwrite and --append exclude each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--append works with GeoPackage and PostgreSQL only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists: give --overwrite to replace it (or --append to add to a GeoPackage or database).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in %2 already (the same file name, serial number and date): nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GDAL has no driver for the format of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be created or opened: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 failed: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 penetrations, %3 plots, %4 readings written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 penetrations written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 plots written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written without a point, for want of a position: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out for want of a position: %1 (the format holds no feature without a point).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--quantity needs ci, hardpan, peak or class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--layer needs one layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--power needs a number above 0, with &quot;.&quot; as decimal sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cell needs a cell size in metres above 0, with &quot;.&quot; as decimal sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--layer: %1 is not one of the analysis layers (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No penetration of this file (of those switched on) has a position: there is no map to draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positions could not be projected (GDAL does not know the UTM zone; is the PROJ database installed?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penetrations without a position, left out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No surface: it needs at least three penetrations with a position and a value, not all in a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No penetration with a position has a value of this quantity: there is nothing to interpolate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cell %1 makes a grid of %2 x %3 cells, too many: choose larger cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file must end in .csv or .xlsx (given: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an input file; it cannot be the output too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--table needs wide or long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dialect needs comma or semicolon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: the long table has more rows than a spreadsheet sheet holds (1048575); write it as CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: its folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: there is no permission to write in its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: the disk refused it (full, or removed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already; add --overwrite to replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 penetrations (sheet wide), %3 readings (sheet long), %4 layers (sheet layers).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 readings (long table).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 penetrations (wide table).</source>
        <translation type="unfinished"></translation>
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
        <source>2.0 MPa</source>
        <translation>2,0 MPa</translation>
    </message>
    <message>
        <source>2.07 MPa (300 psi)</source>
        <translation>2,07 MPa (300 psi)</translation>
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
        <translation>Verdichtungsband</translation>
    </message>
    <message>
        <source>Soil analysis</source>
        <translation>Bodenanalyse</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; the defaults are used where they were.</source>
        <translation>Die Analyseeinstellungen (%1) waren beschädigt; wo sie es waren, gelten die Standardwerte.</translation>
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
        <translation>Die seriellen Geräte auflisten, prüfen, ob Sie sie öffnen dürfen, und den Logger am gewählten Port nach seiner Kennung fragen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group A:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add .pen file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no .pen file that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add .pen files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penetration data (*.pen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a .pen file, then tick the plots of group A and of group B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the plots of group A and of group B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects without cone index (cone area below 0.9 cm²) are compared in newtons, and only with each other: the groups mix them with projects in cone index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talmaro::ui::CompareMenus</name>
    <message>
        <source>Compare...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (on screen)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talmaro::ui::DesktopApp</name>
    <message>
        <source>Some lines of %1 could not be read (%2); their settings are back at their defaults.</source>
        <translation>Einige Zeilen von %1 waren nicht lesbar (%2); ihre Einstellungen stehen wieder auf den Vorgaben.</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapCanvas</name>
    <message>
        <source>no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot %1 (%2), penetration %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapMenu</name>
    <message>
        <source>Field map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map needs the GDAL module of the program, which could not be loaded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No penetration of this project (of those switched on) has a position: there is no map to draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positions could not be projected (the UTM zone is unknown to GDAL).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field map...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapWindow</name>
    <message>
        <source>Field map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone index of a layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of the hardpan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak cone index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compaction class of the plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolated surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the field map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talmaro::ui::GisExportAction</name>
    <message>
        <source>GIS...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export GIS layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 penetrations, %2 plots and %3 readings written to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 penetrations written to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written without a point, for want of a position: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out for want of a position: %1 (the format holds no feature without a point).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be created or opened: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GDAL has no driver for the format of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 failed: nothing was written.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation>  Zugriff: Sie dürfen ihn öffnen</translation>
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
        <translation>  belegt: kein anderes Programm hält ihn</translation>
    </message>
    <message>
        <source>  in use: held by %1; close it first</source>
        <translation>  belegt: von %1 gehalten; zuerst schließen</translation>
    </message>
    <message>
        <source>  no USB identity (a built-in port or a pseudo-terminal)</source>
        <translation>  keine USB-Kennung (eingebauter Port oder Pseudo-Terminal)</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>&lt;- the chosen port</source>
        <translation>&lt;- der gewählte Port</translation>
    </message>
    <message>
        <source>  not listed by the system as a serial port</source>
        <translation>  vom System nicht als serieller Port geführt</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add .pen files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penetration files (*.pen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (text, one table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLSX (workbook: both tables, about, layers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide: one row per penetration, a column per cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long: one row per reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone index in MPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone index in kPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone index in psi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force in N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma: 1.5,2.0 (R, Python, English spreadsheets)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon: 1,5;2,0 (spreadsheets in most of Europe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV dialect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project whose cone area is below 0.9 cm² has no cone index: its readings are written in N, its unit column saying so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files (several make one table):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SpreadsheetMenu</name>
    <message>
        <source>Export for spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: the long table has more rows than a sheet holds (1048575). Export it as CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: its folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: there is no permission to write in its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: the disk refused it (full, or removed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet &quot;wide&quot;: %1 penetrations.
Sheet &quot;long&quot;: %2 readings.
Sheet &quot;layers&quot;: %3 layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long table: %1 readings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide table: %1 penetrations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (in N for the files without cone index)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 1 file; values in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 files; values in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
