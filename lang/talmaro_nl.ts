<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AnalysisTexts</name>
    <message>
        <source>Soil analysis</source>
        <translation>Bodemanalyse</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Laag (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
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
        <translation>Penetratie</translation>
    </message>
    <message>
        <source>Top (cm)</source>
        <translation>Boven (cm)</translation>
    </message>
    <message>
        <source>Bottom (cm)</source>
        <translation>Onder (cm)</translation>
    </message>
    <message>
        <source>Thickness (cm)</source>
        <translation>Dikte (cm)</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Tot einde</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Trajecten</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Piek</translation>
    </message>
    <message>
        <source>Peak at (cm)</source>
        <translation>Piek op (cm)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>%1 of %2 penetrations reach %3 at %4 cm or less: %5 %</source>
        <translation>%1 van %2 penetraties bereiken %3 binnen %4 cm diepte: %5 %</translation>
    </message>
    <message>
        <source>Compaction: %1</source>
        <translation>Verdichting: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>slight</source>
        <translation>licht</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>matig</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>ernstig</translation>
    </message>
    <message>
        <source>No cone index (cone area below 0.9 cm²): values in newtons; threshold, hardpan and class are not available.</source>
        <translation>Geen conusindex (conusoppervlak onder 0,9 cm²): waarden in newton; drempelwaarde, storende laag en klasse zijn niet beschikbaar.</translation>
    </message>
    <message>
        <source>Hardpan of each penetration (threshold %1)</source>
        <translation>Storende laag per penetratie (drempelwaarde %1)</translation>
    </message>
    <message>
        <source>Threshold %1: %2</source>
        <translation>Drempelwaarde %1: %2</translation>
    </message>
    <message>
        <source>a value of one&apos;s own</source>
        <translation>een eigen waarde</translation>
    </message>
    <message>
        <source>corrected to %1 % moisture, b = %2</source>
        <translation>gecorrigeerd naar %1 % vocht, b = %2</translation>
    </message>
    <message>
        <source>b fitted on n = %1 pairs, within-layer R² = %2</source>
        <translation>b aangepast op n = %1 paren, R² binnen de lagen = %2</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Weggelaten:</translation>
    </message>
    <message>
        <source>penetration %1: %2</source>
        <translation>penetratie %1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 penetration reaches %3 at %4 cm or less: %5 %</source>
        <translation>%1 van %2 penetratie bereikt %3 binnen %4 cm diepte: %5 %</translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>%1 against %2</source>
        <translation>%1 tegen %2</translation>
    </message>
    <message>
        <source>Mean ± SD (%1)</source>
        <translation>Gemiddelde ± SD (%1)</translation>
    </message>
    <message>
        <source>Difference A − B (%1)</source>
        <translation>Verschil A − B (%1)</translation>
    </message>
    <message>
        <source>Depth (cm)</source>
        <translation>Diepte (cm)</translation>
    </message>
    <message>
        <source>p &lt; 0.05 (Welch&apos;s t-test)</source>
        <translation>p &lt; 0,05 (t-toets van Welch)</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Laag (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>The mean moistures lie more than 2 percentage points apart (A %1 %, B %2 %): cone index depends strongly on moisture.</source>
        <translation>De gemiddelde vochtgehalten liggen meer dan 2 procentpunten uit elkaar (A %1 %, B %2 %): de conusindex hangt sterk af van het vochtgehalte.</translation>
    </message>
    <message>
        <source>The penetrations compared were not all made with the same cone.</source>
        <translation>De vergeleken penetraties zijn niet alle met dezelfde conus gedaan.</translation>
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
        <translation>Conusindex %1 cm (%2)</translation>
    </message>
    <message>
        <source>Force %1 cm (%2)</source>
        <translation>Kracht %1 cm (%2)</translation>
    </message>
    <message>
        <source>Top of the hardpan (cm)</source>
        <translation>Bovenkant van de storende laag (cm)</translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation>Piek (%1)</translation>
    </message>
    <message>
        <source>Compaction class of the plot</source>
        <translation>Verdichtingsklasse van de plot</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>geen waarde</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <translation>drempelwaarde %1</translation>
    </message>
    <message>
        <source>Penetrations without a position, not shown: %1.</source>
        <translation>Penetraties zonder positie, niet getoond: %1.</translation>
    </message>
    <message>
        <source>No surface: it needs at least three penetrations with a position and a value, not all in a line.</source>
        <translation>Geen oppervlak: daarvoor zijn ten minste drie penetraties met een positie en een waarde nodig, niet alle op één lijn.</translation>
    </message>
    <message>
        <source>UTM zone %1 (EPSG %2), grid north up; the arrow points to true north</source>
        <translation>UTM-zone %1 (EPSG %2), roosternoorden boven; de pijl wijst naar het ware noorden</translation>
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
        <translation>UTM-zone %1 (EPSG %2), roosternoorden boven</translation>
    </message>
    <message>
        <source>none within %1 cm</source>
        <translation>geen binnen %1 cm</translation>
    </message>
    <message>
        <source>Measured on %1</source>
        <translation>Gemeten op %1</translation>
    </message>
    <message>
        <source>Measured from %1 to %2</source>
        <translation>Gemeten van %1 tot %2</translation>
    </message>
    <message>
        <source>moisture %1 % (%2 to %3 %)</source>
        <translation>vocht %1 % (%2 tot %3 %)</translation>
    </message>
    <message>
        <source>Boundary: %1</source>
        <translation>Perceelgrens: %1</translation>
    </message>
    <message>
        <source>penetrations outside it (hollow): %1</source>
        <translation>penetraties erbuiten (hol): %1</translation>
    </message>
</context>
<context>
    <name>GeoModule</name>
    <message>
        <source>%1: not found</source>
        <translation>%1: niet gevonden</translation>
    </message>
    <message>
        <source>a module of another version of the program</source>
        <translation>een module van een andere versie van het programma</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>%1 was not written: its folder does not exist.</source>
        <translation>%1 is niet geschreven: de map bestaat niet.</translation>
    </message>
    <message>
        <source>%1 was not written: it is a folder.</source>
        <translation>%1 is niet geschreven: het is een map.</translation>
    </message>
    <message>
        <source>%1 was not written: it is not a regular file (a device, a pipe or a socket).</source>
        <translation>%1 is niet geschreven: het is geen gewoon bestand (een apparaat, een pipe of een socket).</translation>
    </message>
    <message>
        <source>%1 was not written: the file is read-only.</source>
        <translation>%1 is niet geschreven: het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <source>%1 was not written: there is no permission to write in its folder.</source>
        <translation>%1 is niet geschreven: er is geen toestemming om in de map te schrijven.</translation>
    </message>
    <message>
        <source>%1 was not written: its content could not be made.</source>
        <translation>%1 is niet geschreven: de inhoud kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 is niet geschreven: %2.</translation>
    </message>
</context>
<context>
    <name>talmaro-cli</name>
    <message>
        <source>The port %1 (%2) is in use by another program, process %3; close it there first.</source>
        <translation>De poort %1 (%2) is in gebruik door een ander programma, proces %3; sluit hem daar eerst.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of centimetres.</source>
        <translation>%1 vraagt een geheel aantal centimeters.</translation>
    </message>
    <message>
        <source>--min-share needs a whole per cent from 0 to 100.</source>
        <translation>--min-share vraagt een geheel percentage van 0 tot 100.</translation>
    </message>
    <message>
        <source>--min-depth must not be deeper than --max-depth.</source>
        <translation>--min-depth mag niet dieper zijn dan --max-depth.</translation>
    </message>
    <message>
        <source>--max-depth needs 1 to 100 cm.</source>
        <translation>--max-depth vraagt 1 tot 100 cm.</translation>
    </message>
    <message>
        <source>--step needs 1 cm up to --max-depth.</source>
        <translation>--step vraagt 1 cm tot --max-depth.</translation>
    </message>
    <message>
        <source>--margin must not be deeper than --max-depth.</source>
        <translation>--margin mag niet dieper zijn dan --max-depth.</translation>
    </message>
    <message>
        <source>--format: unknown format "%1" (use shp, isoxml, gpkg or geojson).</source>
        <translation>--format: onbekend formaat "%1" (gebruik shp, isoxml, gpkg of geojson).</translation>
    </message>
    <message>
        <source>--zones and --grid exclude each other.</source>
        <translation>--zones en --grid sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--grid needs a cell size from 1 to 10000 metres.</source>
        <translation>--grid vraagt een celgrootte van 1 tot 10000 meter.</translation>
    </message>
    <message>
        <source>--zones needs a number of zones from 2 to 6.</source>
        <translation>--zones vraagt een aantal zones van 2 tot 6.</translation>
    </message>
    <message>
        <source>Field: %1 ha (the hull of the penetrations)</source>
        <translation>Perceel: %1 ha (de omhullende van de penetraties)</translation>
    </message>
    <message>
        <source>Field: %1 ha</source>
        <translation>Perceel: %1 ha</translation>
    </message>
    <message>
        <source>Ripped: %1 ha; not ripped: %2 ha</source>
        <translation>Gewoeld: %1 ha; niet gewoeld: %2 ha</translation>
    </message>
    <message>
        <source>  at %1 cm: %2 ha</source>
        <translation>  op %1 cm: %2 ha</translation>
    </message>
    <message>
        <source>Mean depth over the ripped area: %1 cm</source>
        <translation>Gemiddelde diepte over het gewoelde oppervlak: %1 cm</translation>
    </message>
    <message>
        <source>Soil moved: %1 m³ against %2 m³ ripping the whole field at %3 cm (%4 % saved)</source>
        <translation>Bewerkte grond: %1 m³ tegen %2 m³ bij woelen van het hele perceel op %3 cm (%4 % bespaard)</translation>
    </message>
    <message numerus="yes">
        <source>%1: a task of %n treatment zones written.</source>
        <translation>
            <numerusform>%1: een taak met %n behandelzone geschreven.</numerusform>
            <numerusform>%1: een taak met %n behandelzones geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>The penetrations make no management zones (too few with every variable, or none that varies): give --grid CELL.</source>
        <translation>De penetraties geven geen beheerzones (te weinig met alle variabelen, of geen die varieert): geef --grid CEL.</translation>
    </message>
    <message>
        <source>%1 gives no field boundary.</source>
        <translation>%1 geeft geen perceelsgrens.</translation>
    </message>
    <message>
        <source>No penetration has a position: there is no field to plan.</source>
        <translation>Geen penetratie heeft een positie: er is geen perceel om te plannen.</translation>
    </message>
    <message>
        <source>The positions could not be projected into their UTM zone.</source>
        <translation>De posities konden niet naar hun UTM-zone worden geprojecteerd.</translation>
    </message>
    <message>
        <source>The penetrations span no area (fewer than three places, or all on a line): give --boundary.</source>
        <translation>De penetraties beslaan geen oppervlak (minder dan drie plaatsen, of alle op een lijn): geef --boundary.</translation>
    </message>
    <message>
        <source>Left out by the exclusions or the quality flags: %1.</source>
        <translation>Weggelaten door de uitsluitingen of de kwaliteitsvlaggen: %1.</translation>
    </message>
    <message>
        <source>Left out for want of a position: %1.</source>
        <translation>Weggelaten bij gebrek aan een positie: %1.</translation>
    </message>
    <message>
        <source>The zones' polygons could not be made: %1.</source>
        <translation>De polygonen van de zones konden niet worden gemaakt: %1.</translation>
    </message>
    <message>
        <source>The plan has %1 polygons; terminals read at most %2: choose fewer zones or larger cells. Nothing was written.</source>
        <translation>Het plan heeft %1 polygonen; terminals lezen er hoogstens %2: kies minder zones of grotere cellen. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Warning: the name of %1 is longer than 8 characters; many terminals read only 8.3 names.</source>
        <translation>Waarschuwing: de naam van %1 is langer dan 8 tekens; veel terminals lezen alleen 8.3-namen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n zones written.</source>
        <translation>
            <numerusform>%1: %n zone geschreven.</numerusform>
            <numerusform>%1: %n zones geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>--layers: item %1 is not a layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation>--layers: onderdeel %1 is geen laag &quot;boven-onder&quot; in hele centimeters.</translation>
    </message>
    <message>
        <source>--layers: no layer given.</source>
        <translation>--layers: geen laag opgegeven.</translation>
    </message>
    <message>
        <source>--layers: layer %1 lies outside 0 to 80 cm.</source>
        <translation>--layers: laag %1 ligt buiten 0 tot 80 cm.</translation>
    </message>
    <message>
        <source>--layers: layer %1 has no depth (its top must lie above its bottom).</source>
        <translation>--layers: laag %1 heeft geen dikte (de bovenkant moet boven de onderkant liggen).</translation>
    </message>
    <message>
        <source>--layers: layer %1 comes after %2 but lies above it (give the layers from the top down).</source>
        <translation>--layers: laag %1 komt na %2 maar ligt erboven (geef de lagen van boven naar beneden).</translation>
    </message>
    <message>
        <source>--layers: layer %1 overlaps layer %2.</source>
        <translation>--layers: laag %1 overlapt laag %2.</translation>
    </message>
    <message>
        <source>--off needs penetration numbers from 1, separated by commas (as the legend counts them).</source>
        <translation>--off heeft penetratienummers vanaf 1 nodig, gescheiden door komma&apos;s (zoals de legenda ze telt).</translation>
    </message>
    <message>
        <source>--unit: unknown unit &quot;%1&quot; (use MPa, kPa, psi or N).</source>
        <translation>--unit: onbekende eenheid &quot;%1&quot; (gebruik MPa, kPa, psi of N).</translation>
    </message>
    <message>
        <source>--threshold needs a number above 0, with &quot;.&quot; as decimal sign (given: %1).</source>
        <translation>--threshold heeft een getal boven 0 nodig, met &quot;.&quot; als decimaalteken (opgegeven: %1).</translation>
    </message>
    <message>
        <source>--class-depth needs a whole number of cm from 0 to 80.</source>
        <translation>--class-depth heeft een geheel getal in cm van 0 tot 80 nodig.</translation>
    </message>
    <message>
        <source>--table needs layers, hardpan or plots.</source>
        <translation>--table heeft layers, hardpan of plots nodig.</translation>
    </message>
    <message>
        <source>--format needs csv or json.</source>
        <translation>--format heeft csv of json nodig.</translation>
    </message>
    <message>
        <source>The file has plots 1 to %1; there is no plot %2.</source>
        <translation>Het bestand heeft plots 1 tot %1; er is geen plot %2.</translation>
    </message>
    <message>
        <source>This project has no cone index (its cone area is below 0.9 cm²): it can only be analysed in newtons, without threshold, hardpan and class. Use --unit N.</source>
        <translation>Dit project heeft geen conusindex (conusoppervlak onder 0,9 cm²): het kan alleen in newton worden geanalyseerd, zonder drempelwaarde, storende laag en klasse. Gebruik --unit N.</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; defaults are used where they were.</source>
        <translation>De analyse-instellingen (%1) waren beschadigd; waar dat zo was, gelden de standaardwaarden.</translation>
    </message>
    <message>
        <source>%1 needs FILE.pen:PLOTS, the plots as &quot;2,3,5-7&quot; or &quot;all&quot; (given: %2).</source>
        <translation>%1 heeft BESTAND.pen:PLOTS nodig, de plots als &quot;2,3,5-7&quot; of &quot;all&quot; (opgegeven: %2).</translation>
    </message>
    <message>
        <source>--table needs depths or layers.</source>
        <translation>--table heeft depths of layers nodig.</translation>
    </message>
    <message>
        <source>--plot needs a file ending in .png, .pdf or .svg.</source>
        <translation>--plot heeft een bestand nodig dat eindigt op .png, .pdf of .svg.</translation>
    </message>
    <message>
        <source>%1 has plots 1 to %2; there is no plot %3.</source>
        <translation>%1 heeft plots 1 tot %2; er is geen plot %3.</translation>
    </message>
    <message>
        <source>Warning: the mean moistures of the groups lie more than 2 percentage points apart (A %1 %, B %2 %); cone index depends strongly on moisture.</source>
        <translation>Waarschuwing: de gemiddelde vochtgehalten van de groepen liggen meer dan 2 procentpunten uit elkaar (A %1 %, B %2 %); de conusindex hangt sterk af van het vochtgehalte.</translation>
    </message>
    <message>
        <source>Warning: the penetrations compared were not all made with the same cone.</source>
        <translation>Waarschuwing: de vergeleken penetraties zijn niet alle met dezelfde conus gedaan.</translation>
    </message>
    <message>
        <source>compare needs both groups: --a FILE.pen:PLOTS and --b FILE.pen:PLOTS.</source>
        <translation>compare heeft beide groepen nodig: --a BESTAND.pen:PLOTS en --b BESTAND.pen:PLOTS.</translation>
    </message>
    <message>
        <source>Group %1 holds no penetration.</source>
        <translation>Groep %1 bevat geen penetratie.</translation>
    </message>
    <message>
        <source>Projects without cone index (cone area below 0.9 cm²) are compared in newtons, and only with each other: the groups mix them with projects in cone index.</source>
        <translation>Projecten zonder conusindex (conusoppervlak onder 0,9 cm²) worden in newton vergeleken, en alleen met elkaar: de groepen mengen ze met projecten met conusindex.</translation>
    </message>
    <message>
        <source>--format: unknown format &quot;%1&quot; (use GPKG, GeoJSON, KML, &quot;ESRI Shapefile&quot;, CSV or PostgreSQL).</source>
        <translation>--format: onbekend formaat &quot;%1&quot; (gebruik GPKG, GeoJSON, KML, &quot;ESRI Shapefile&quot;, CSV of PostgreSQL).</translation>
    </message>
    <message>
        <source>The format of %1 is not known from its name (.gpkg, .geojson, .kml, .shp, .csv or PG:...): give --format.</source>
        <translation>Het formaat van %1 is niet uit de naam af te leiden (.gpkg, .geojson, .kml, .shp, .csv of PG:...): geef --format op.</translation>
    </message>
    <message>
        <source>--what needs penetrations or plots.</source>
        <translation>--what heeft penetrations of plots nodig.</translation>
    </message>
    <message>
        <source>--overwrite and --append exclude each other.</source>
        <translation>--overwrite en --append sluiten elkaar uit.</translation>
    </message>
    <message>
        <source>--append works with GeoPackage and PostgreSQL only.</source>
        <translation>--append werkt alleen met GeoPackage en PostgreSQL.</translation>
    </message>
    <message>
        <source>%1 exists: give --overwrite to replace it (or --append to add to a GeoPackage or database).</source>
        <translation>%1 bestaat: geef --overwrite op om het te vervangen (of --append om toe te voegen aan een GeoPackage of database).</translation>
    </message>
    <message>
        <source>%1 holds measurements that %2 holds already, from %3 (the same serial number, date and readings): nothing was written.</source>
        <translation>%1 bevat penetraties die %2 al bevat, uit %3 (hetzelfde serienummer, dezelfde datum en dezelfde meetwaarden): er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 is being written by another export, which did not finish within a minute: nothing was written. Try again when it is done.</source>
        <translation>%1 wordt door een andere export geschreven, die niet binnen een minuut klaar was: er is niets geschreven. Probeer het opnieuw wanneer die klaar is.</translation>
    </message>
    <message>
        <source>The table penetrations in %1 has no primary key on id, and it cannot be added (the same id twice?): nothing was written. Make the ids unique, then run: ALTER TABLE penetrations DROP CONSTRAINT penetrations_pkey, ADD PRIMARY KEY (id)</source>
        <translation>De tabel penetrations in %1 heeft geen primaire sleutel op id en die kan niet worden toegevoegd (dezelfde id twee keer?): er is niets geschreven. Maak de ids uniek en voer dan uit: ALTER TABLE penetrations DROP CONSTRAINT penetrations_pkey, ADD PRIMARY KEY (id)</translation>
    </message>
    <message>
        <source>GDAL has no driver for the format of %1.</source>
        <translation>GDAL heeft geen driver voor het formaat van %1.</translation>
    </message>
    <message>
        <source>%1 could not be created or opened: nothing was written.</source>
        <translation>%1 kon niet worden aangemaakt of geopend: er is niets geschreven.</translation>
    </message>
    <message>
        <source>Writing %1 failed: nothing was written.</source>
        <translation>Schrijven van %1 mislukt: er is niets geschreven.</translation>
    </message>
    <message>
        <source>Written without a point, for want of a position: %1.</source>
        <translation>Zonder punt geschreven, bij gebrek aan een positie: %1.</translation>
    </message>
    <message>
        <source>Left out for want of a position: %1 (the format holds no feature without a point).</source>
        <translation>Weggelaten bij gebrek aan een positie: %1 (het formaat kent geen objecten zonder punt).</translation>
    </message>
    <message>
        <source>--quantity needs ci, hardpan, peak or class.</source>
        <translation>--quantity heeft ci, hardpan, peak of class nodig.</translation>
    </message>
    <message>
        <source>--layer needs one layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation>--layer heeft één laag &quot;boven-onder&quot; in hele centimeters nodig.</translation>
    </message>
    <message>
        <source>--power needs a number above 0, with &quot;.&quot; as decimal sign.</source>
        <translation>--power heeft een getal boven 0 nodig, met &quot;.&quot; als decimaalteken.</translation>
    </message>
    <message>
        <source>--cell needs a cell size in metres above 0, with &quot;.&quot; as decimal sign.</source>
        <translation>--cell heeft een celgrootte in meters boven 0 nodig, met &quot;.&quot; als decimaalteken.</translation>
    </message>
    <message>
        <source>--layer: %1 is not one of the analysis layers (%2).</source>
        <translation>--layer: %1 is geen van de analyselagen (%2).</translation>
    </message>
    <message>
        <source>No penetration of this file (of those switched on) has a position: there is no map to draw.</source>
        <translation>Geen (ingeschakelde) penetratie van dit bestand heeft een positie: er is geen kaart te tekenen.</translation>
    </message>
    <message>
        <source>The positions could not be projected (GDAL does not know the UTM zone; is the PROJ database installed?).</source>
        <translation>De posities konden niet worden geprojecteerd (GDAL kent de UTM-zone niet; is de PROJ-database geïnstalleerd?).</translation>
    </message>
    <message>
        <source>Penetrations without a position, left out: %1.</source>
        <translation>Penetraties zonder positie, weggelaten: %1.</translation>
    </message>
    <message>
        <source>No surface: it needs at least three penetrations with a position and a value, not all in a line.</source>
        <translation>Geen oppervlak: daarvoor zijn ten minste drie penetraties met een positie en een waarde nodig, niet alle op één lijn.</translation>
    </message>
    <message>
        <source>No penetration with a position has a value of this quantity: there is nothing to interpolate.</source>
        <translation>Geen penetratie met een positie heeft een waarde voor deze grootheid: er is niets te interpoleren.</translation>
    </message>
    <message>
        <source>--cell %1 makes too many cells (more than %2): choose larger cells.</source>
        <translation>--cell %1 geeft te veel cellen (meer dan %2): kies grotere cellen.</translation>
    </message>
    <message>
        <source>%1 could not be written. %2</source>
        <translation>%1 kon niet worden geschreven. %2</translation>
    </message>
    <message>
        <source>The output file must end in .csv or .xlsx (given: %1).</source>
        <translation>Het uitvoerbestand moet eindigen op .csv of .xlsx (opgegeven: %1).</translation>
    </message>
    <message>
        <source>%1 is an input file; it cannot be the output too.</source>
        <translation>%1 is een invoerbestand; het kan niet ook de uitvoer zijn.</translation>
    </message>
    <message>
        <source>--table needs wide or long.</source>
        <translation>--table heeft wide of long nodig.</translation>
    </message>
    <message>
        <source>--dialect needs comma or semicolon.</source>
        <translation>--dialect heeft comma of semicolon nodig.</translation>
    </message>
    <message>
        <source>%1 was not written: its folder does not exist.</source>
        <translation>%1 is niet geschreven: de map bestaat niet.</translation>
    </message>
    <message>
        <source>%1 was not written: there is no permission to write in its folder.</source>
        <translation>%1 is niet geschreven: er is geen toestemming om in de map te schrijven.</translation>
    </message>
    <message>
        <source>%1 was not written: the disk refused it (full, or removed).</source>
        <translation>%1 is niet geschreven: de schijf weigerde het (vol of verwijderd).</translation>
    </message>
    <message>
        <source>%1 exists already; add --overwrite to replace it.</source>
        <translation>%1 bestaat al; voeg --overwrite toe om het te vervangen.</translation>
    </message>
    <message>
        <source>Unknown option %1 for %2 (talmaro-cli %2 --help lists its options).</source>
        <translation>Onbekende optie %1 voor %2 (talmaro-cli %2 --help noemt de opties).</translation>
    </message>
    <message>
        <source>Option %1 is given twice; give it once.</source>
        <translation>De optie %1 is twee keer opgegeven; geef haar één keer op.</translation>
    </message>
    <message>
        <source>Option %1 needs a value.</source>
        <translation>De optie %1 heeft een waarde nodig.</translation>
    </message>
    <message>
        <source>Option %1 takes no value (given: %2).</source>
        <translation>De optie %1 neemt geen waarde (opgegeven: %2).</translation>
    </message>
    <message>
        <source>Option %1 needs a whole number from %2 to %3 (given: %4).</source>
        <translation>De optie %1 heeft een geheel getal van %2 tot en met %3 nodig (opgegeven: %4).</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Afgebroken.</translation>
    </message>
    <message>
        <source>The boundary %1 cannot be read as GIS data.</source>
        <translation>De perceelgrens %1 kan niet als GIS-gegevens worden gelezen.</translation>
    </message>
    <message>
        <source>The boundary %1 has no layer %2.</source>
        <translation>De perceelgrens %1 heeft geen laag %2.</translation>
    </message>
    <message>
        <source>The boundary %1 holds no polygon: a field boundary needs one.</source>
        <translation>De perceelgrens %1 bevat geen polygoon: een perceelgrens heeft er een nodig.</translation>
    </message>
    <message>
        <source>The boundary %1 cannot be transformed into UTM (EPSG %2).</source>
        <translation>De perceelgrens %1 kan niet naar UTM (EPSG %2) worden omgerekend.</translation>
    </message>
    <message>
        <source>The boundary %1 does not overlap the penetrations: none lies inside it.</source>
        <translation>De perceelgrens %1 overlapt de penetraties niet: er ligt er geen binnen.</translation>
    </message>
    <message>
        <source>Penetrations outside the boundary: %1.</source>
        <translation>Penetraties buiten de perceelgrens: %1.</translation>
    </message>
    <message>
        <source>Boundary: %1.</source>
        <translation>Perceelgrens: %1.</translation>
    </message>
    <message>
        <source>--zones needs a whole number of zones from 2 to 6.</source>
        <translation>--zones vraagt een geheel aantal zones van 2 tot 6.</translation>
    </message>
    <message>
        <source>--min-zone-ha needs an area in hectares of 0 or more, with &quot;.&quot; as decimal sign.</source>
        <translation>--min-zone-ha vraagt een oppervlakte in hectare van 0 of meer, met &quot;.&quot; als decimaalteken.</translation>
    </message>
    <message>
        <source>The format of %1 is not known from its name: the zones are written as .gpkg, .shp, .geojson or .csv.</source>
        <translation>Het formaat van %1 is niet uit de naam af te leiden: de zones worden geschreven als .gpkg, .shp, .geojson of .csv.</translation>
    </message>
    <message>
        <source>Left out by the analysis (exclusions, flags): %1.</source>
        <translation>Door de analyse weggelaten (uitsluitingen, markeringen): %1.</translation>
    </message>
    <message>
        <source>%1 is the same in every penetration: it is not used for the zones.</source>
        <translation>%1 is in elke penetratie gelijk: het wordt niet voor de zones gebruikt.</translation>
    </message>
    <message>
        <source>Every variable is the same in every penetration: there are no zones to find.</source>
        <translation>Elke grootheid is in elke penetratie gelijk: er zijn geen zones te vinden.</translation>
    </message>
    <message>
        <source>The penetrations with a position do not span an area: there is no field to divide into zones.</source>
        <translation>De penetraties met een positie omspannen geen oppervlak: er is geen perceel om in zones te verdelen.</translation>
    </message>
    <message>
        <source>--cell makes too many cells for this field: choose larger cells.</source>
        <translation>--cell geeft te veel cellen voor dit perceel: kies grotere cellen.</translation>
    </message>
    <message>
        <source>Penetrations without a position (in the zones, not on the map): %1.</source>
        <translation>Penetraties zonder positie (in de zones, niet op de kaart): %1.</translation>
    </message>
    <message>
        <source>The GDAL module could not be loaded.</source>
        <translation>De GDAL-module kon niet worden geladen.</translation>
    </message>
    <message>
        <source>%1 exists: give --overwrite to replace it.</source>
        <translation>%1 bestaat al: geef --overwrite om het te vervangen.</translation>
    </message>
    <message>
        <source>%1: %2 zones of %3 penetrations written.</source>
        <translation>%1: %2 zones van %3 penetraties geschreven.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Geschreven: %1</translation>
    </message>
    <message>
        <source>%1 (in N for the files without cone index)</source>
        <translation>%1 (in N voor de bestanden zonder conusindex)</translation>
    </message>
    <message>
        <source>No such folder: %1</source>
        <translation>Map bestaat niet: %1</translation>
    </message>
    <message>
        <source>Unknown verb: %1</source>
        <translation>Onbekend werkwoord: %1</translation>
    </message>
    <message>
        <source>--port needs a port number 1 to %1.</source>
        <translation>--port heeft een poortnummer van 1 tot en met %1 nodig.</translation>
    </message>
    <message>
        <source>The plan has no projects; nothing was sent.</source>
        <translation>Het meetplan bevat geen projecten; er is niets verzonden.</translation>
    </message>
    <message>
        <source>--plot needs a plot number.</source>
        <translation>--plot heeft een plotnummer nodig.</translation>
    </message>
    <message>
        <source>--off needs penetrations 1 to %1, separated by commas.</source>
        <translation>--off heeft penetraties 1 tot en met %1 nodig, gescheiden door komma&apos;s.</translation>
    </message>
    <message>
        <source>%1 was not written: it is a folder.</source>
        <translation>%1 is niet geschreven: het is een map.</translation>
    </message>
    <message>
        <source>%1 was not written: it is not a regular file (a device, a pipe or a socket).</source>
        <translation>%1 is niet geschreven: het is geen gewoon bestand (een apparaat, een pipe of een socket).</translation>
    </message>
    <message>
        <source>%1 was not written: the file is read-only.</source>
        <translation>%1 is niet geschreven: het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <source>%1 was not written: its content could not be made.</source>
        <translation>%1 is niet geschreven: de inhoud kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 is niet geschreven: %2.</translation>
    </message>
    <message>
        <source>The file has more than %1 penetrations, more than the program reads from one file.</source>
        <translation>Het bestand heeft meer dan %1 penetraties, meer dan het programma uit één bestand leest.</translation>
    </message>
    <message>
        <source>%1 was not written: the %2 table has %3 rows, more than a spreadsheet sheet holds (1048575). Write it as CSV, which holds any number of rows, or write the wide table (one row per penetration).</source>
        <translation>%1 is niet geschreven: de tabel %2 heeft %3 rijen, meer dan een werkblad bevat (1048575). Schrijf hem als CSV, dat elk aantal rijen bevat, of schrijf de brede tabel (één rij per penetratie).</translation>
    </message>
    <message>
        <source>%1 is given twice: each file can go into the output once.</source>
        <translation>%1 is twee keer opgegeven: elk bestand kan maar één keer in de uitvoer.</translation>
    </message>
    <message>
        <source>Give either --threshold or --threshold-preset, not both.</source>
        <translation>Geef --threshold of --threshold-preset, niet allebei.</translation>
    </message>
    <message>
        <source>--threshold-preset: unknown preset &quot;%1&quot; (use %2).</source>
        <translation>--threshold-preset: onbekende voorinstelling &quot;%1&quot; (gebruik %2).</translation>
    </message>
    <message>
        <source>--min-thickness needs a whole number of cm from 1 to 81.</source>
        <translation>--min-thickness vraagt een geheel aantal cm van 1 tot 81.</translation>
    </message>
    <message>
        <source>--exclude: unknown flag &quot;%1&quot; (use empty, short, refusal, spike, outlier, no_moisture, no_position, outside).</source>
        <translation>--exclude: onbekende vlag &quot;%1&quot; (gebruik empty, short, refusal, spike, outlier, no_moisture, no_position, outside).</translation>
    </message>
    <message>
        <source>--moisture-ref needs a moisture in % by volume above 0 and up to 100, with &quot;.&quot; as decimal sign.</source>
        <translation>--moisture-ref vraagt een vochtgehalte in volume-% boven 0 en tot 100, met &quot;.&quot; als decimaalteken.</translation>
    </message>
    <message>
        <source>--moisture-exponent needs a number (negative: wetter soil is softer, e.g. -1.5) or fit.</source>
        <translation>--moisture-exponent vraagt een getal (negatief: nattere grond is zachter, bv. -1.5) of fit.</translation>
    </message>
    <message>
        <source>--moisture-exponent needs --moisture-ref PERCENT.</source>
        <translation>--moisture-exponent vraagt --moisture-ref PROCENT.</translation>
    </message>
    <message>
        <source>The moisture exponent cannot be fitted: the moisture does not vary between the penetrations. Give it with --moisture-exponent.</source>
        <translation>De vochtexponent kan niet worden geschat: het vocht verschilt niet tussen de penetraties. Geef hem op met --moisture-exponent.</translation>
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
        <translation>Gecorrigeerd naar %1 % vocht, b = %2.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b fitted on each file.</source>
        <translation>Gecorrigeerd naar %1 % vocht, b per bestand aangepast.</translation>
    </message>
    <message>
        <source>%1: b = %2 fitted (n = %3, within-layer R² = %4).</source>
        <translation>%1: b = %2 aangepast (n = %3, R² binnen de lagen = %4).</translation>
    </message>
    <message>
        <source>--paper needs a4 or letter.</source>
        <translation>--paper vraagt a4 of letter.</translation>
    </message>
    <message>
        <source>%1: the field report written.</source>
        <translation>%1: het veldrapport is geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>Left out for want of a value in every layer: %n penetrations.</source>
        <translation>
            <numerusform>Weggelaten omdat niet elke laag een waarde heeft: %n penetratie.</numerusform>
            <numerusform>Weggelaten omdat niet elke laag een waarde heeft: %n penetraties.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations are too few: %1 zones need at least %2.</source>
        <translation>
            <numerusform>%n penetratie is te weinig: %1 zones vragen er minstens %2.</numerusform>
            <numerusform>%n penetraties zijn te weinig: %1 zones vragen er minstens %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--off: the plots of this file have %n penetrations; there is no penetration %1.</source>
        <translation>
            <numerusform>--off: de plots van dit bestand hebben %n penetratie; er is geen penetratie %1.</numerusform>
            <numerusform>--off: de plots van dit bestand hebben %n penetraties; er is geen penetratie %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The moisture exponent cannot be fitted on %n pairs of moisture and layer cone index: it needs at least %1. Give it with --moisture-exponent.</source>
        <translation>
            <numerusform>De vochtexponent kan niet worden geschat uit %n paar van vocht en laagconusweerstand: er zijn er minstens %1 nodig. Geef hem op met --moisture-exponent.</numerusform>
            <numerusform>De vochtexponent kan niet worden geschat uit %n paren van vocht en laagconusweerstand: er zijn er minstens %1 nodig. Geef hem op met --moisture-exponent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %n files; values in %1.</source>
        <translation>
            <numerusform>Uit %n bestand; waarden in %1.</numerusform>
            <numerusform>Uit %n bestanden; waarden in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;wide&quot;: %n penetrations</source>
        <translation>
            <numerusform>Blad &quot;wide&quot;: %n penetratie</numerusform>
            <numerusform>Blad &quot;wide&quot;: %n penetraties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;long&quot;: %n readings</source>
        <translation>
            <numerusform>Blad &quot;long&quot;: %n meetwaarde</numerusform>
            <numerusform>Blad &quot;long&quot;: %n meetwaarden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;layers&quot;: %n layers</source>
        <translation>
            <numerusform>Blad &quot;layers&quot;: %n laag</numerusform>
            <numerusform>Blad &quot;layers&quot;: %n lagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long table: %n readings.</source>
        <translation>
            <numerusform>Lange tabel: %n meetwaarde.</numerusform>
            <numerusform>Lange tabel: %n meetwaarden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wide table: %n penetrations.</source>
        <translation>
            <numerusform>Brede tabel: %n penetratie.</numerusform>
            <numerusform>Brede tabel: %n penetraties.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations</source>
        <translation>
            <numerusform>%n penetratie</numerusform>
            <numerusform>%n penetraties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plots</source>
        <translation>
            <numerusform>%n plot</numerusform>
            <numerusform>%n plots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n meetwaarde</numerusform>
            <numerusform>%n meetwaarden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations written to %1.</source>
        <translation>
            <numerusform>%n penetratie naar %1 geschreven.</numerusform>
            <numerusform>%n penetraties naar %1 geschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plots written to %1.</source>
        <translation>
            <numerusform>%n plot naar %1 geschreven.</numerusform>
            <numerusform>%n plots naar %1 geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3 written to %4.</source>
        <translation>%1, %2 en %3 naar %4 geschreven.</translation>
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
        <translation>Bodemanalyse</translation>
    </message>
    <message>
        <source>Top (cm)</source>
        <translation>Boven (cm)</translation>
    </message>
    <message>
        <source>Bottom (cm)</source>
        <translation>Onder (cm)</translation>
    </message>
    <message>
        <source>Add layer</source>
        <translation>Laag toevoegen</translation>
    </message>
    <message>
        <source>Remove layer</source>
        <translation>Laag verwijderen</translation>
    </message>
    <message>
        <source>Default layers</source>
        <translation>Standaardlagen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempelwaarde</translation>
    </message>
    <message>
        <source>Class depth</source>
        <translation>Diepte voor de klasse</translation>
    </message>
    <message>
        <source>Unit of the results</source>
        <translation>Eenheid van de resultaten</translation>
    </message>
    <message>
        <source>Layer %1: top and bottom must be whole numbers of cm.</source>
        <translation>Laag %1: boven en onder moeten gehele getallen in cm zijn.</translation>
    </message>
    <message>
        <source>Give at least one layer.</source>
        <translation>Geef ten minste één laag op.</translation>
    </message>
    <message>
        <source>Layer %1 lies outside 0 to 80 cm.</source>
        <translation>Laag %1 ligt buiten 0 tot 80 cm.</translation>
    </message>
    <message>
        <source>Layer %1 has no depth: its top must lie above its bottom.</source>
        <translation>Laag %1 heeft geen dikte: de bovenkant moet boven de onderkant liggen.</translation>
    </message>
    <message>
        <source>Layer %1 lies above the layer before it: give the layers from the top down.</source>
        <translation>Laag %1 ligt boven de laag ervoor: geef de lagen van boven naar beneden op.</translation>
    </message>
    <message>
        <source>Layer %1 overlaps the layer before it.</source>
        <translation>Laag %1 overlapt de laag ervoor.</translation>
    </message>
    <message>
        <source>The threshold must be a number above 0.</source>
        <translation>De drempelwaarde moet een getal boven 0 zijn.</translation>
    </message>
    <message>
        <source>Value of my own</source>
        <translation>Eigen waarde</translation>
    </message>
    <message>
        <source>Root growth limited, 2.0 MPa</source>
        <translation>Wortelgroei beperkt, 2,0 MPa</translation>
    </message>
    <message>
        <source>300 psi (2.07 MPa)</source>
        <translation>300 psi (2,07 MPa)</translation>
    </message>
    <message>
        <source>Root growth severely limited, 2.5 MPa</source>
        <translation>Wortelgroei sterk beperkt, 2,5 MPa</translation>
    </message>
    <message>
        <source>Forest and turf, 3.0 MPa</source>
        <translation>Bos en gras, 3,0 MPa</translation>
    </message>
    <message>
        <source>Correct to a moisture of</source>
        <translation>Corrigeren naar een vochtgehalte van</translation>
    </message>
    <message>
        <source>fit b on the project</source>
        <translation>b op het project schatten</translation>
    </message>
    <message>
        <source>b =</source>
        <translation>b =</translation>
    </message>
    <message>
        <source>Thinnest hardpan</source>
        <translation>Dunste verdichte laag</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Vocht</translation>
    </message>
    <message>
        <source>The moisture exponent b must be a number (negative: wetter soil is softer, e.g. -1.5).</source>
        <translation>De vochtexponent b moet een getal zijn (negatief: nattere grond is zachter, bv. -1,5).</translation>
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
        <translation>Lagen...</translation>
    </message>
    <message>
        <source>Threshold line</source>
        <translation>Drempellijn</translation>
    </message>
    <message>
        <source>Hardpan band</source>
        <translation>Band storende laag</translation>
    </message>
    <message>
        <source>Soil analysis</source>
        <translation>Bodemanalyse</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; the defaults are used where they were.</source>
        <translation>De analyse-instellingen (%1) waren beschadigd; waar dat zo was, gelden de standaardwaarden.</translation>
    </message>
    <message>
        <source>Quality...</source>
        <translation>Kwaliteit...</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ComPortDialog</name>
    <message>
        <source>Check...</source>
        <translation>Controleren...</translation>
    </message>
    <message>
        <source>List the serial devices, whether you may open them, and ask the logger on the selected port for its identity</source>
        <translation>De seriële apparaten tonen, nagaan of u ze mag openen en de logger op de gekozen poort om zijn identiteit vragen</translation>
    </message>
    <message>
        <source>Serial port check</source>
        <translation>Controle van de seriële poort</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::CompareDialog</name>
    <message>
        <source>Compare</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Group A:</source>
        <translation>Groep A:</translation>
    </message>
    <message>
        <source>Group B:</source>
        <translation>Groep B:</translation>
    </message>
    <message>
        <source>Add .pen file...</source>
        <translation>.pen-bestand toevoegen...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is no .pen file that can be read.</source>
        <translation>%1 is geen leesbaar .pen-bestand.</translation>
    </message>
    <message>
        <source>Add .pen files</source>
        <translation>.pen-bestanden toevoegen</translation>
    </message>
    <message>
        <source>Penetration data (*.pen)</source>
        <translation>Meetgegevens (*.pen)</translation>
    </message>
    <message>
        <source>Add a .pen file, then tick the plots of group A and of group B.</source>
        <translation>Voeg een .pen-bestand toe en vink dan de plots van groep A en van groep B aan.</translation>
    </message>
    <message>
        <source>Tick the plots of group A and of group B.</source>
        <translation>Vink de plots van groep A en van groep B aan.</translation>
    </message>
    <message>
        <source>Save the comparison</source>
        <translation>Vergelijking opslaan</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</source>
        <translation>PNG-afbeelding (*.png);;PDF-document (*.pdf);;SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>De vergelijking kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>%1 %2 (%3 of %4)</source>
        <translation>%1 %2 (%3 van %4)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::CompareMenus</name>
    <message>
        <source>Compare...</source>
        <translation>Vergelijken...</translation>
    </message>
    <message>
        <source>%1 (on screen)</source>
        <translation>%1 (op het scherm)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::DesktopApp</name>
    <message>
        <source>Some lines of %1 could not be read (%2); their settings are back at their defaults.</source>
        <translation>Enkele regels van %1 waren onleesbaar (%2); hun instellingen staan weer op de standaardwaarden.</translation>
    </message>
    <message>
        <source>No project was saved. The downloaded data stay in the program; you will be asked again before they are replaced or the program ends.</source>
        <translation>Er is geen project opgeslagen. De uitgelezen gegevens blijven in het programma; voordat ze worden vervangen of het programma stopt, wordt het opnieuw gevraagd.</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapCanvas</name>
    <message>
        <source>no value</source>
        <translation>geen waarde</translation>
    </message>
    <message>
        <source>Plot %1 (%2), penetration %3: %4</source>
        <translation>Plot %1 (%2), penetratie %3: %4</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapMenu</name>
    <message>
        <source>Field map</source>
        <translation>Veldkaart</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>De meetgegevens konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>The map needs the GDAL module of the program, which could not be loaded:</source>
        <translation>De kaart heeft de GDAL-module van het programma nodig, die niet kon worden geladen:</translation>
    </message>
    <message>
        <source>Field map...</source>
        <translation>Veldkaart...</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapWindow</name>
    <message>
        <source>Field map</source>
        <translation>Veldkaart</translation>
    </message>
    <message>
        <source>Cone index of a layer</source>
        <translation>Conusindex van een laag</translation>
    </message>
    <message>
        <source>Top of the hardpan</source>
        <translation>Bovenkant van de storende laag</translation>
    </message>
    <message>
        <source>Peak cone index</source>
        <translation>Piek van de conusindex</translation>
    </message>
    <message>
        <source>Compaction class of the plot</source>
        <translation>Verdichtingsklasse van de plot</translation>
    </message>
    <message>
        <source>Interpolated surface</source>
        <translation>Geïnterpoleerd oppervlak</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>The map could not be printed.</source>
        <translation>De kaart kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Save the field map</source>
        <translation>Veldkaart opslaan</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</source>
        <translation>PNG-afbeelding (*.png);;PDF-document (*.pdf);;SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Perceelgrens</translation>
    </message>
    <message>
        <source>Field boundaries (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;All files (*)</source>
        <translation>Perceelgrenzen (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Boundary...</source>
        <translation>Perceelgrens...</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Geen perceelgrens</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Field (ha)</source>
        <translation>Perceel (ha)</translation>
    </message>
    <message>
        <source>At or above (ha)</source>
        <translation>Op of boven (ha)</translation>
    </message>
    <message>
        <source>At or above (%)</source>
        <translation>Op of boven (%)</translation>
    </message>
    <message>
        <source>Hardpan top (cm)</source>
        <translation>Bovenkant verdichting (cm)</translation>
    </message>
    <message>
        <source>Hardpan bottom (cm)</source>
        <translation>Onderkant verdichting (cm)</translation>
    </message>
    <message>
        <source>Hardpan within %1 cm</source>
        <translation>Verdichting binnen %1 cm</translation>
    </message>
    <message>
        <source>Hectares at or above the threshold of %1 %2 (the hardpan: where at least half the penetrations have one within %3 cm), field: %4.</source>
        <translation>Hectares op of boven de drempel van %1 %2 (verdichting: waar minstens de helft van de penetraties er een binnen %3 cm heeft), perceel: %4.</translation>
    </message>
    <message>
        <source>the hull of the penetrations</source>
        <translation>de omhullende van de penetraties</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>GIS-lagen exporteren</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::MainWindow</name>
    <message>
        <source>Recent files</source>
        <translation>Recente bestanden</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::QualityScreen</name>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>short</source>
        <translation>te kort</translation>
    </message>
    <message>
        <source>refusal</source>
        <translation>weigering</translation>
    </message>
    <message>
        <source>spike</source>
        <translation>piek</translation>
    </message>
    <message>
        <source>outlier</source>
        <translation>uitschieter</translation>
    </message>
    <message>
        <source>no moisture</source>
        <translation>geen vocht</translation>
    </message>
    <message>
        <source>no position</source>
        <translation>geen positie</translation>
    </message>
    <message>
        <source>outside the boundary</source>
        <translation>buiten de perceelgrens</translation>
    </message>
    <message>
        <source>The project was measured at another speed than 3 cm/s.</source>
        <translation>Het project is gemeten met een andere snelheid dan 3 cm/s.</translation>
    </message>
    <message>
        <source>Its cone is not one of the two standard 30° cones (3.23 or 1.30 cm²).</source>
        <translation>De conus is geen van de twee standaardconussen van 30° (3,23 of 1,30 cm²).</translation>
    </message>
    <message>
        <source>Quality of the penetrations</source>
        <translation>Kwaliteit van de penetraties</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished">Plot</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation type="unfinished">Penetratie</translation>
    </message>
    <message>
        <source>Last (cm)</source>
        <translation>Laatste (cm)</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Vlaggen</translation>
    </message>
    <message>
        <source>Left out because</source>
        <translation>Weggelaten omdat</translation>
    </message>
    <message>
        <source>&amp;Exclude...</source>
        <translation>&amp;Weglaten...</translation>
    </message>
    <message>
        <source>&amp;Include</source>
        <translation>&amp;Meenemen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>The project on screen was not read from a .pen file: save it as one to keep exclusions beside it.</source>
        <translation>Het getoonde project is niet uit een .pen-bestand gelezen: sla het als zodanig op om weglatingen ernaast te bewaren.</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Nog niet opgeslagen.</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Weglaten</translation>
    </message>
    <message>
        <source>Why is it left out (e.g. stone, on the wheel track)?</source>
        <translation>Waarom wordt ze weggelaten (bv. steen, in het wielspoor)?</translation>
    </message>
    <message>
        <source>%1 could not be written; the exclusions saved before stay as they were.</source>
        <translation>%1 kon niet worden geschreven; de eerder opgeslagen weglatingen blijven zoals ze waren.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b = %2.</source>
        <translation>Gecorrigeerd naar %1 % vocht, b = %2.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, but b cannot be fitted: %2 pairs of moisture and layer value, at least %3 needed, with moisture that varies.</source>
        <translation>Gecorrigeerd naar %1 % vocht, maar b kan niet worden aangepast: %2 paren van vocht en laagwaarde, minstens %3 nodig, met wisselend vocht.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b = %2 fitted (n = %3, within-layer R² = %4).</source>
        <translation>Gecorrigeerd naar %1 % vocht, b = %2 aangepast (n = %3, R² binnen de lagen = %4).</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations left out.</source>
        <translation>
            <numerusform>%n penetratie weggelaten.</numerusform>
            <numerusform>%n penetraties weggelaten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SerialDoctor</name>
    <message>
        <source>  not found: is the adapter plugged in and the cable connected?</source>
        <translation>  niet gevonden: is de adapter aangesloten en de kabel verbonden?</translation>
    </message>
    <message>
        <source>  access: you may open it</source>
        <translation>  toegang: u mag hem openen</translation>
    </message>
    <message>
        <source>  access: refused (%1)</source>
        <translation>  toegang: geweigerd (%1)</translation>
    </message>
    <message>
        <source>  remedy: add yourself to the group &quot;%1&quot; (sudo adduser %2 %1),
          then log out and log in again</source>
        <translation>  oplossing: voeg uzelf toe aan de groep &quot;%1&quot; (sudo adduser %2 %1),
          meld u daarna af en opnieuw aan</translation>
    </message>
    <message>
        <source>  remedy: you are in the group &quot;%1&quot; but this session started before you
          joined it: log out and log in again</source>
        <translation>  oplossing: u zit in de groep &quot;%1&quot;, maar deze sessie begon voordat u
          lid werd: meld u af en opnieuw aan</translation>
    </message>
    <message>
        <source>  remedy: the device lets no group member open it; ask the administrator to
          give the group &quot;%1&quot; read and write access (a udev rule)</source>
        <translation>  oplossing: het apparaat laat geen groepsleden toe; vraag de beheerder
          de groep &quot;%1&quot; lees- en schrijfrechten te geven (een udev-regel)</translation>
    </message>
    <message>
        <source>  in use: no other program holds it</source>
        <translation>  in gebruik: geen ander programma houdt hem vast</translation>
    </message>
    <message>
        <source>  in use: held by %1; close it first</source>
        <translation>  in gebruik: vastgehouden door %1; sluit dat eerst</translation>
    </message>
    <message>
        <source>  no USB identity (a built-in port or a pseudo-terminal)</source>
        <translation>  geen USB-identiteit (ingebouwde poort of pseudo-terminal)</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>serienummer %1</translation>
    </message>
    <message>
        <source>&lt;- the chosen port</source>
        <translation>&lt;- de gekozen poort</translation>
    </message>
    <message>
        <source>  not listed by the system as a serial port</source>
        <translation>  niet door het systeem als seriële poort vermeld</translation>
    </message>
    <message>
        <source>No serial device found. Plug in the logger&apos;s USB serial adapter.</source>
        <translation>Geen serieel apparaat gevonden. Sluit de USB-seriële adapter van de logger aan.</translation>
    </message>
    <message>
        <source>The logger answered on %1: serial number %2.</source>
        <translation>De logger antwoordde op %1: serienummer %2.</translation>
    </message>
    <message>
        <source>No answer from a logger on %1: check that the logger is on and the cable is in its socket.</source>
        <translation>Geen antwoord van een logger op %1: controleer of de logger aan staat en de kabel vastzit.</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SpreadsheetDialog</name>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Export voor spreadsheets</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add .pen files</source>
        <translation>.pen-bestanden toevoegen</translation>
    </message>
    <message>
        <source>Penetration files (*.pen)</source>
        <translation>Meetbestanden (*.pen)</translation>
    </message>
    <message>
        <source>CSV (text, one table)</source>
        <translation>CSV (tekst, één tabel)</translation>
    </message>
    <message>
        <source>XLSX (workbook: both tables, about, layers)</source>
        <translation>XLSX (werkmap: beide tabellen, &quot;about&quot;, &quot;layers&quot;)</translation>
    </message>
    <message>
        <source>Wide: one row per penetration, a column per cm</source>
        <translation>Breed: één rij per penetratie, een kolom per cm</translation>
    </message>
    <message>
        <source>Long: one row per reading</source>
        <translation>Lang: één rij per meetwaarde</translation>
    </message>
    <message>
        <source>Cone index in MPa</source>
        <translation>Conusindex in MPa</translation>
    </message>
    <message>
        <source>Cone index in kPa</source>
        <translation>Conusindex in kPa</translation>
    </message>
    <message>
        <source>Cone index in psi</source>
        <translation>Conusindex in psi</translation>
    </message>
    <message>
        <source>Force in N</source>
        <translation>Kracht in N</translation>
    </message>
    <message>
        <source>Comma: 1.5,2.0 (R, Python, English spreadsheets)</source>
        <translation>Komma: 1.5,2.0 (R, Python, Engelstalige spreadsheets)</translation>
    </message>
    <message>
        <source>Semicolon: 1,5;2,0 (spreadsheets in most of Europe)</source>
        <translation>Puntkomma: 1,5;2,0 (spreadsheets in het grootste deel van Europa)</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>Tabel:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>CSV dialect:</source>
        <translation>CSV-dialect:</translation>
    </message>
    <message>
        <source>A project whose cone area is below 0.9 cm² has no cone index: its readings are written in N, its unit column saying so.</source>
        <translation>Een project met een conusoppervlak onder 0,9 cm² heeft geen conusindex: de meetwaarden worden in N geschreven, zoals de eenheidskolom vermeldt.</translation>
    </message>
    <message>
        <source>Files (several make one table):</source>
        <translation>Bestanden (meerdere vormen één tabel):</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SpreadsheetMenu</name>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Export voor spreadsheets</translation>
    </message>
    <message>
        <source>Spreadsheet...</source>
        <translation>Spreadsheet...</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-werkmap (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-tabel (*.csv)</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>%1 (on screen, not saved)</source>
        <translation>%1 (op het scherm, niet opgeslagen)</translation>
    </message>
    <message>
        <source>Of the project on screen:</source>
        <translation>Van het getoonde project:</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ZonesCanvas</name>
    <message>
        <source>%1 zones, zone 1 the softest (north up)</source>
        <translation>%1 zones, zone 1 de zachtste (noorden boven)</translation>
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
        <translation>Zones</translation>
    </message>
    <message>
        <source>Zones...</source>
        <translation>Zones...</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>De meetgegevens konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>Every variable is the same in every penetration: there are no zones to find.</source>
        <translation>Elke grootheid is in elke penetratie gelijk: er zijn geen zones te vinden.</translation>
    </message>
    <message>
        <source>The penetrations with a position do not span an area: there is no field to divide into zones.</source>
        <translation>De penetraties met een positie omspannen geen oppervlak: er is geen perceel om in zones te verdelen.</translation>
    </message>
    <message>
        <source>Saving the zones needs the GDAL module of the program, which could not be loaded:</source>
        <translation>Het opslaan van de zones vraagt de GDAL-module van het programma, die niet kon worden geladen:</translation>
    </message>
    <message>
        <source>The zones need the GDAL module of the program, which could not be loaded:</source>
        <translation>De zones vragen de GDAL-module van het programma, die niet kon worden geladen:</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations are too few for zones: 2 zones need at least 6.</source>
        <translation>
            <numerusform>%n penetratie is te weinig voor zones: 2 zones vragen er minstens 6.</numerusform>
            <numerusform>%n penetraties zijn te weinig voor zones: 2 zones vragen er minstens 6.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ZonesWindow</name>
    <message>
        <source>suggested</source>
        <translation>voorgesteld</translation>
    </message>
    <message>
        <source>%1 (suggested)</source>
        <translation>%1 (voorgesteld)</translation>
    </message>
    <message>
        <source>Left out for want of a value in every layer: %1.</source>
        <translation>Weggelaten omdat niet elke laag een waarde heeft: %1.</translation>
    </message>
    <message>
        <source>Left out by the analysis: %1.</source>
        <translation>Door de analyse weggelaten: %1.</translation>
    </message>
    <message>
        <source>Save the zones</source>
        <translation>Zones opslaan</translation>
    </message>
    <message>
        <source>GeoPackage (*.gpkg);;Shapefile (*.shp);;GeoJSON (*.geojson);;CSV (*.csv)</source>
        <translation>GeoPackage (*.gpkg);;Shapefile (*.shp);;GeoJSON (*.geojson);;CSV (*.csv)</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>&amp;Number of zones:</source>
        <translation>&amp;Aantal zones:</translation>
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
        <translation>Voorstel</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Opslaan...</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations in the zones.</source>
        <translation>
            <numerusform>%n penetratie in de zones.</numerusform>
            <numerusform>%n penetraties in de zones.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrescriptionMapTexts</name>
    <message>
        <source>Working depth</source>
        <translation>Werkdiepte</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>no ripping</source>
        <translation>niet woelen</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Perceelgrens</translation>
    </message>
    <message>
        <source>No zones to show.</source>
        <translation>Geen zones om te tonen.</translation>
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
        <translation>Perceelgrens</translation>
    </message>
    <message>
        <source>Field boundaries (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;All files (*)</source>
        <translation>Perceelgrenzen (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Tillage prescription</source>
        <translation>Woelplan</translation>
    </message>
    <message>
        <source>Rules of the prescription</source>
        <translation>Regels van het plan</translation>
    </message>
    <message>
        <source>Margin below the hardpan</source>
        <translation>Marge onder de verdichte laag</translation>
    </message>
    <message>
        <source>Shallowest working depth</source>
        <translation>Kleinste werkdiepte</translation>
    </message>
    <message>
        <source>Deepest working depth</source>
        <translation>Grootste werkdiepte</translation>
    </message>
    <message>
        <source>Depth step</source>
        <translation>Dieptestap</translation>
    </message>
    <message>
        <source>Rip a zone from a share of</source>
        <translation>Zone woelen vanaf een aandeel van</translation>
    </message>
    <message>
        <source>A zone is ripped when at least this share of its penetrations needs it.</source>
        <translation>Een zone wordt gewoeld als ten minste dit aandeel van haar penetraties het nodig heeft.</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Management zones</source>
        <translation>Beheerzones</translation>
    </message>
    <message>
        <source>Grid cells</source>
        <translation>Rastercellen</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Aantal zones</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Voorgesteld</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Celgrootte</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Perceel</translation>
    </message>
    <message>
        <source>Boundary...</source>
        <translation>Perceelgrens...</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Geen perceelgrens</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Shapefile (terminal)</source>
        <translation>Shapefile (terminal)</translation>
    </message>
    <message>
        <source>ISOXML task data (terminal)</source>
        <translation>ISOXML-taakgegevens (terminal)</translation>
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
        <translation>Opslaan voor de terminal...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>the hull of the penetrations</source>
        <translation>de omhullende van de penetraties</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>Field (the hull of the penetrations)</source>
        <translation>Perceel (de omhullende van de penetraties)</translation>
    </message>
    <message>
        <source>Polygons</source>
        <translation>Polygonen</translation>
    </message>
    <message>
        <source>Ripped</source>
        <translation>Gewoeld</translation>
    </message>
    <message>
        <source>Not ripped</source>
        <translation>Niet gewoeld</translation>
    </message>
    <message>
        <source>At %1 cm</source>
        <translation>Op %1 cm</translation>
    </message>
    <message>
        <source>Mean depth over the ripped area</source>
        <translation>Gemiddelde diepte over het gewoelde oppervlak</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Soil moved</source>
        <translation>Bewerkte grond</translation>
    </message>
    <message>
        <source>%1 m³</source>
        <translation>%1 m³</translation>
    </message>
    <message>
        <source>Ripping the whole field at %1 cm</source>
        <translation>Woelen van het hele perceel op %1 cm</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Bespaard</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Suggested (%1)</source>
        <translation>Voorgesteld (%1)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::PrescriptionMenu</name>
    <message>
        <source>Tillage prescription</source>
        <translation>Woelplan</translation>
    </message>
    <message>
        <source>Folder for the task data (TASKDATA)</source>
        <translation>Map voor de taakgegevens (TASKDATA)</translation>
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
        <translation>Opslaan voor de terminal</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it?</source>
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>De meetgegevens konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>The prescription needs the GDAL module of the program, which could not be loaded:</source>
        <translation>Het woelplan vraagt de GDAL-module van het programma, die niet kon worden geladen:</translation>
    </message>
    <message>
        <source>The shallowest working depth is deeper than the deepest: there is nothing to plan.</source>
        <translation>De kleinste werkdiepte is dieper dan de grootste: er valt niets te plannen.</translation>
    </message>
    <message>
        <source>The penetrations make no management zones (too few, or none that varies): choose grid cells.</source>
        <translation>De penetraties vormen geen beheerzones (te weinig, of geen die verschilt): kies rastercellen.</translation>
    </message>
    <message>
        <source>The penetrations span no area (fewer than three places, or all on a line): choose a field boundary.</source>
        <translation>De penetraties omspannen geen oppervlak (minder dan drie plaatsen, of alle op een lijn): kies een perceelgrens.</translation>
    </message>
    <message>
        <source>Prescription...</source>
        <translation>Woelplan...</translation>
    </message>
</context>
<context>
    <name>ReportProfiles</name>
    <message>
        <source>Cone index (%1)</source>
        <translation>Conusweerstand (%1)</translation>
    </message>
    <message>
        <source>Depth (cm)</source>
        <translation>Diepte (cm)</translation>
    </message>
    <message>
        <source>Band: mean ± SD</source>
        <translation>Band: gemiddelde ± SD</translation>
    </message>
    <message>
        <source>Threshold %1 %2</source>
        <translation>Drempelwaarde %1 %2</translation>
    </message>
    <message>
        <source>No readings to draw.</source>
        <translation>Geen meetwaarden om te tekenen.</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Laag (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean (%1)</source>
        <translation>Gemiddelde (%1)</translation>
    </message>
    <message>
        <source>SD (%1)</source>
        <translation>SD (%1)</translation>
    </message>
    <message>
        <source>Median (%1)</source>
        <translation>Mediaan (%1)</translation>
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
        <translation>Veldrapport</translation>
    </message>
    <message>
        <source>Field report...</source>
        <translation>Veldrapport...</translation>
    </message>
    <message>
        <source>The measurement on screen could not be read.</source>
        <translation>De getoonde meetgegevens konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>The field report could not be printed.</source>
        <translation>Het veldrapport kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>%1: the field report written.</source>
        <translation>%1: het veldrapport is geschreven.</translation>
    </message>
</context>
<context>
    <name>FieldReport</name>
    <message>
        <source>no date recorded</source>
        <translation>geen datum vastgelegd</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>%1 cm², %2°</source>
        <translation>%1 cm², %2°</translation>
    </message>
    <message>
        <source>conforms to ASABE S313.3</source>
        <translation>voldoet aan ASABE S313.3</translation>
    </message>
    <message>
        <source>does not conform to ASABE S313.3 (30° with 3.23 or 1.30 cm²)</source>
        <translation>voldoet niet aan ASABE S313.3 (30° met 3,23 of 1,30 cm²)</translation>
    </message>
    <message>
        <source>%1 cm/s</source>
        <translation>%1 cm/s</translation>
    </message>
    <message>
        <source>does not conform to ASABE S313.3 (3 cm/s)</source>
        <translation>voldoet niet aan ASABE S313.3 (3 cm/s)</translation>
    </message>
    <message>
        <source>mean %1 % (%2 to %3 %)</source>
        <translation>gemiddeld %1 % (%2 tot %3 %)</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>niet gemeten</translation>
    </message>
    <message>
        <source>cone index corrected to %1 % (exponent %2)</source>
        <translation>conusindex gecorrigeerd naar %1 % (exponent %2)</translation>
    </message>
    <message>
        <source>cone index as measured</source>
        <translation>conusindex zoals gemeten</translation>
    </message>
    <message>
        <source>%1 of %2 plots not compacted</source>
        <translation>%1 van %2 plots niet verdicht</translation>
    </message>
    <message>
        <source>%1 of %2 plots slightly compacted</source>
        <translation>%1 van %2 plots licht verdicht</translation>
    </message>
    <message>
        <source>%1 of %2 plots moderately compacted</source>
        <translation>%1 van %2 plots matig verdicht</translation>
    </message>
    <message>
        <source>%1 of %2 plots severely compacted</source>
        <translation>%1 van %2 plots ernstig verdicht</translation>
    </message>
    <message>
        <source>a value of one&apos;s own</source>
        <translation>een eigen waarde</translation>
    </message>
    <message>
        <source>root growth limited (Taylor, Roberson and Parker 1966; da Silva, Kay and Perfect 1994)</source>
        <translation>wortelgroei beperkt (Taylor, Roberson en Parker 1966; da Silva, Kay en Perfect 1994)</translation>
    </message>
    <message>
        <source>300 psi, the extension rule of thumb (Duiker 2002)</source>
        <translation>300 psi, de vuistregel uit de voorlichting (Duiker 2002)</translation>
    </message>
    <message>
        <source>root growth severely limited (Taylor, Roberson and Parker 1966; Bengough et al. 2011)</source>
        <translation>wortelgroei sterk beperkt (Taylor, Roberson en Parker 1966; Bengough et al. 2011)</translation>
    </message>
    <message>
        <source>forest and turf (Greacen and Sands 1980)</source>
        <translation>bos en gazon (Greacen en Sands 1980)</translation>
    </message>
    <message>
        <source>No prescription could be made: %1</source>
        <translation>Er kon geen taakkaart worden gemaakt: %1</translation>
    </message>
    <message>
        <source>No deep tillage needed.</source>
        <translation>Geen diepe grondbewerking nodig.</translation>
    </message>
    <message>
        <source>Rip %1 ha of the %2 ha at a mean depth of %3 cm.</source>
        <translation>%1 ha van de %2 ha woelen, gemiddeld %3 cm diep.</translation>
    </message>
    <message>
        <source>That moves %1 m³ of soil instead of %2 m³ ripping the whole field at %3 cm: %4 % saved.</source>
        <translation>Dat verzet %1 m³ grond in plaats van %2 m³ als het hele perceel op %3 cm wordt gewoeld: %4 % bespaard.</translation>
    </message>
    <message>
        <source>Field report of %1</source>
        <translation>Veldrapport van %1</translation>
    </message>
    <message>
        <source>The measurement</source>
        <translation>De meetgegevens</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemeten</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Uitvoerder</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Serienummer van de logger</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Conus</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Soil moisture</source>
        <translation>Bodemvocht</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>Compacted area</source>
        <translation>Verdicht oppervlak</translation>
    </message>
    <message>
        <source>No penetration has a position: the areas and the maps cannot be worked out.</source>
        <translation>Geen penetratie heeft een positie: de oppervlakten en de kaarten kunnen niet worden bepaald.</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>%1 (the hull of the penetrations)</source>
        <translation>%1 (de omhullende van de penetraties)</translation>
    </message>
    <message>
        <source>%1 (boundary %2)</source>
        <translation>%1 (perceelgrens %2)</translation>
    </message>
    <message>
        <source>no layer reaches the threshold</source>
        <translation>geen laag bereikt de drempelwaarde</translation>
    </message>
    <message>
        <source>%1 cm: %2 ha (%3 %) at or above the threshold</source>
        <translation>%1 cm: %2 ha (%3 %) op of boven de drempelwaarde</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Perceel</translation>
    </message>
    <message>
        <source>Most compacted layer</source>
        <translation>Sterkst verdichte laag</translation>
    </message>
    <message>
        <source>%1 ha (%2 %) of the field</source>
        <translation>%1 ha (%2 %) van het perceel</translation>
    </message>
    <message>
        <source>median top %1 cm, bottom %2 cm</source>
        <translation>mediane bovenkant %1 cm, onderkant %2 cm</translation>
    </message>
    <message>
        <source>Hardpan</source>
        <translation>Storende laag</translation>
    </message>
    <message>
        <source>Recommendation</source>
        <translation>Advies</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempelwaarde</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>Prescription: the working depth of each zone</source>
        <translation>Taakkaart: de werkdiepte van elke zone</translation>
    </message>
    <message>
        <source>no reading at all</source>
        <translation>helemaal geen meetwaarde</translation>
    </message>
    <message>
        <source>stopped above the target depth</source>
        <translation>gestopt boven de doeldiepte</translation>
    </message>
    <message>
        <source>stopped on hard ground</source>
        <translation>gestopt op harde grond</translation>
    </message>
    <message>
        <source>a reading far above its neighbours</source>
        <translation>een meetwaarde ver boven de naburige</translation>
    </message>
    <message>
        <source>stands out of its plot</source>
        <translation>wijkt af van de plot</translation>
    </message>
    <message>
        <source>no moisture reading</source>
        <translation>geen vochtmeting</translation>
    </message>
    <message>
        <source>no position</source>
        <translation>geen positie</translation>
    </message>
    <message>
        <source>outside the boundary</source>
        <translation>buiten de perceelgrens</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>uitgeschakeld</translation>
    </message>
    <message>
        <source>Quality of the measurement</source>
        <translation>Kwaliteit van de meetgegevens</translation>
    </message>
    <message>
        <source>Penetrations planned</source>
        <translation>Penetraties gepland</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>gemeten</translation>
    </message>
    <message>
        <source>analysed</source>
        <translation>geanalyseerd</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>weggelaten</translation>
    </message>
    <message>
        <source>Quality flags</source>
        <translation>Kwaliteitskenmerken</translation>
    </message>
    <message>
        <source>No penetration carries a flag.</source>
        <translation>Geen penetratie heeft een kenmerk.</translation>
    </message>
    <message>
        <source>Left out, and why</source>
        <translation>Weggelaten, en waarom</translation>
    </message>
    <message>
        <source>No penetration was left out.</source>
        <translation>Er is geen penetratie weggelaten.</translation>
    </message>
    <message>
        <source>Soil moisture per plot</source>
        <translation>Bodemvocht per plot</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>De resultaten lezen</translation>
    </message>
    <message>
        <source>Cone index</source>
        <translation>Conusindex</translation>
    </message>
    <message>
        <source>The cone index is the force it takes to push the cone into the soil, divided by the area of the cone&apos;s base, in megapascals (MPa). The higher it is, the harder it is for roots to grow through the soil; from about 2 MPa on, root growth is limited.</source>
        <translation>De conusindex is de kracht die nodig is om de conus de grond in te drukken, gedeeld door het oppervlak van de conusvoet, in megapascal (MPa). Hoe hoger hij is, hoe moeilijker wortels door de grond groeien; vanaf ongeveer 2 MPa is de wortelgroei beperkt.</translation>
    </message>
    <message>
        <source>Why moisture matters</source>
        <translation>Waarom vocht ertoe doet</translation>
    </message>
    <message>
        <source>Dry soil is harder than wet soil: the same field reads higher after a dry spell and lower after rain. Compare fields and years measured at a similar moisture, or with the cone index corrected to one reference moisture.</source>
        <translation>Droge grond is harder dan natte grond: hetzelfde perceel meet hoger na een droge periode en lager na regen. Vergelijk percelen en jaren die bij een vergelijkbaar vochtgehalte zijn gemeten, of met de conusindex gecorrigeerd naar één referentievocht.</translation>
    </message>
    <message>
        <source>The classes</source>
        <translation>De klassen</translation>
    </message>
    <message>
        <source>The class of a plot is the share of its penetrations that reach the threshold at the class depth or less: none below 30 %, slight from 30 to 50 %, moderate above 50 up to 75 %, severe above 75 %.</source>
        <translation>De klasse van een plot is het aandeel van zijn penetraties dat de drempelwaarde op de klassediepte of ondieper bereikt: geen onder 30 %, licht van 30 tot 50 %, matig boven 50 tot 75 %, ernstig boven 75 %.</translation>
    </message>
    <message>
        <source>The hardpan</source>
        <translation>De storende laag</translation>
    </message>
    <message>
        <source>A hardpan is a layer in which the cone index stays at or above the threshold. Its top and bottom are the depths where it begins and ends; loosening the soil just below the bottom breaks it, and ripping deeper than that moves soil for nothing.</source>
        <translation>Een storende laag is een laag waarin de conusindex op of boven de drempelwaarde blijft. Boven- en onderkant zijn de diepten waar hij begint en eindigt; de grond net onder de onderkant losmaken breekt hem, en dieper woelen verzet grond voor niets.</translation>
    </message>
    <message>
        <source>The maps</source>
        <translation>De kaarten</translation>
    </message>
    <message>
        <source>The colours between the points are interpolated from the nearest penetrations: the farther a place is from a penetration, the less certain its colour.</source>
        <translation>De kleuren tussen de punten zijn geïnterpoleerd uit de dichtstbijzijnde penetraties: hoe verder een plek van een penetratie ligt, hoe onzekerder zijn kleur.</translation>
    </message>
    <message>
        <source>Report of %1</source>
        <translation>Rapport van %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>%1: %2 % of the penetrations reach the threshold; compaction %3</source>
        <translation>%1: %2 % van de penetraties bereikt de drempelwaarde; verdichting %3</translation>
    </message>
</context>
<context>
    <name>ShownProject</name>
    <message>
        <source>switched off in the legend</source>
        <translation>uitgeschakeld in de legenda</translation>
    </message>
    <message>
        <source>Left out, switched off in the legend: %1.</source>
        <translation>Weggelaten, uitgeschakeld in de legenda: %1.</translation>
    </message>
    <message>
        <source>The project on screen is in no .pen file yet, so no exclusions file applies.</source>
        <translation>Het getoonde project staat nog in geen .pen-bestand, dus geldt er geen bestand met weglatingen.</translation>
    </message>
    <message>
        <source>Left out as listed in %1: %2.</source>
        <translation>Weggelaten volgens %1: %2.</translation>
    </message>
</context>
</TS>
