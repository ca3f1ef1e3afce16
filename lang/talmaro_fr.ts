<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnalysisTexts</name>
    <message>
        <source>Soil analysis</source>
        <translation>Analyse du sol</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Couche (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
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
        <translation>Pénétration</translation>
    </message>
    <message>
        <source>Top (cm)</source>
        <translation>Haut (cm)</translation>
    </message>
    <message>
        <source>Bottom (cm)</source>
        <translation>Bas (cm)</translation>
    </message>
    <message>
        <source>Thickness (cm)</source>
        <translation>Épaisseur (cm)</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Au fond</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Séquences</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pic</translation>
    </message>
    <message>
        <source>Peak at (cm)</source>
        <translation>Pic à (cm)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>%1 of %2 penetrations reach %3 at %4 cm or less: %5 %</source>
        <translation>%1 pénétrations sur %2 atteignent %3 à %4 cm ou moins&#xa0;: %5 %</translation>
    </message>
    <message>
        <source>Compaction: %1</source>
        <translation>Compaction&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>slight</source>
        <translation>légère</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>modérée</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>No cone index (cone area below 0.9 cm²): values in newtons; threshold, hardpan and class are not available.</source>
        <translation>Pas d&apos;indice de cône (surface du cône inférieure à 0,9 cm²)&#xa0;: valeurs en newtons&#xa0;; seuil, semelle et classe indisponibles.</translation>
    </message>
    <message>
        <source>Hardpan of each penetration (threshold %1)</source>
        <translation>Semelle de labour de chaque pénétration (seuil %1)</translation>
    </message>
    <message>
        <source>Threshold %1: %2</source>
        <translation>Seuil %1 : %2</translation>
    </message>
    <message>
        <source>a value of one&apos;s own</source>
        <translation>une valeur choisie</translation>
    </message>
    <message>
        <source>corrected to %1 % moisture, b = %2</source>
        <translation>corrigé à %1 % d&apos;humidité, b = %2</translation>
    </message>
    <message>
        <source>b fitted on n = %1 pairs, within-layer R² = %2</source>
        <translation>b ajusté sur n = %1 paires, R² intra-couche = %2</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Écartées :</translation>
    </message>
    <message>
        <source>penetration %1: %2</source>
        <translation>pénétration %1 : %2</translation>
    </message>
    <message>
        <source>%1 of %2 penetration reaches %3 at %4 cm or less: %5 %</source>
        <translation>%1 pénétration sur %2 atteint %3 à %4 cm ou moins : %5 %</translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>%1 against %2</source>
        <translation>%1 comparé à %2</translation>
    </message>
    <message>
        <source>Mean ± SD (%1)</source>
        <translation>Moyenne ± ET (%1)</translation>
    </message>
    <message>
        <source>Difference A − B (%1)</source>
        <translation>Différence A − B (%1)</translation>
    </message>
    <message>
        <source>Depth (cm)</source>
        <translation>Profondeur (cm)</translation>
    </message>
    <message>
        <source>p &lt; 0.05 (Welch&apos;s t-test)</source>
        <translation>p &lt; 0,05 (test t de Welch)</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Couche (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>The mean moistures lie more than 2 percentage points apart (A %1 %, B %2 %): cone index depends strongly on moisture.</source>
        <translation>Les humidités moyennes diffèrent de plus de 2 points de pourcentage (A %1 %, B %2 %)&#xa0;: l&apos;indice de cône dépend fortement de l&apos;humidité.</translation>
    </message>
    <message>
        <source>The penetrations compared were not all made with the same cone.</source>
        <translation>Les pénétrations comparées n&apos;ont pas toutes été faites avec le même cône.</translation>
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
        <translation>Indice de cône %1 cm (%2)</translation>
    </message>
    <message>
        <source>Force %1 cm (%2)</source>
        <translation>Force %1 cm (%2)</translation>
    </message>
    <message>
        <source>Top of the hardpan (cm)</source>
        <translation>Haut de la semelle de labour (cm)</translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation>Pic (%1)</translation>
    </message>
    <message>
        <source>Compaction class of the plot</source>
        <translation>Classe de compaction de la parcelle</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <translation>seuil %1</translation>
    </message>
    <message>
        <source>Penetrations without a position, not shown: %1.</source>
        <translation>Pénétrations sans position, non affichées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No surface: it needs at least three penetrations with a position and a value, not all in a line.</source>
        <translation>Pas de surface&#xa0;: il faut au moins trois pénétrations avec une position et une valeur, pas toutes alignées.</translation>
    </message>
    <message>
        <source>UTM zone %1 (EPSG %2), grid north up; the arrow points to true north</source>
        <translation>Zone UTM %1 (EPSG %2), nord du quadrillage en haut&#xa0;; la flèche indique le nord géographique</translation>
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
        <translation>Zone UTM %1 (EPSG %2), nord du quadrillage en haut</translation>
    </message>
    <message>
        <source>none within %1 cm</source>
        <translation>aucune dans les %1 cm</translation>
    </message>
    <message>
        <source>Measured on %1</source>
        <translation>Mesuré le %1</translation>
    </message>
    <message>
        <source>Measured from %1 to %2</source>
        <translation>Mesuré du %1 au %2</translation>
    </message>
    <message>
        <source>moisture %1 % (%2 to %3 %)</source>
        <translation>humidité %1 % (%2 à %3 %)</translation>
    </message>
    <message>
        <source>Boundary: %1</source>
        <translation>Limite du champ&#xa0;: %1</translation>
    </message>
    <message>
        <source>penetrations outside it (hollow): %1</source>
        <translation>pénétrations à l&apos;extérieur (creuses)&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GeoModule</name>
    <message>
        <source>%1: not found</source>
        <translation>%1&#xa0;: introuvable</translation>
    </message>
    <message>
        <source>a module of another version of the program</source>
        <translation>un module d&apos;une autre version du programme</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>%1 was not written: its folder does not exist.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: son dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 was not written: it is a folder.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>%1 was not written: it is not a regular file (a device, a pipe or a socket).</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: ce n&apos;est pas un fichier ordinaire (un périphérique, un tube ou un socket).</translation>
    </message>
    <message>
        <source>%1 was not written: the file is read-only.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>%1 was not written: there is no permission to write in its folder.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: il n&apos;y a pas l&apos;autorisation d&apos;écrire dans son dossier.</translation>
    </message>
    <message>
        <source>%1 was not written: its content could not be made.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: son contenu n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>talmaro-cli</name>
    <message>
        <source>The port %1 (%2) is in use by another program, process %3; close it there first.</source>
        <translation>Le port %1 (%2) est utilisé par un autre programme, processus %3&#xa0;; fermez-le d&apos;abord dans celui-ci.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of centimetres.</source>
        <translation>%1 demande un nombre entier de centimètres.</translation>
    </message>
    <message>
        <source>--min-share needs a whole per cent from 0 to 100.</source>
        <translation>--min-share demande un pourcentage entier de 0 à 100.</translation>
    </message>
    <message>
        <source>--min-depth must not be deeper than --max-depth.</source>
        <translation>--min-depth ne doit pas être plus profond que --max-depth.</translation>
    </message>
    <message>
        <source>--max-depth needs 1 to 100 cm.</source>
        <translation>--max-depth demande de 1 à 100 cm.</translation>
    </message>
    <message>
        <source>--step needs 1 cm up to --max-depth.</source>
        <translation>--step demande de 1 cm à --max-depth.</translation>
    </message>
    <message>
        <source>--margin must not be deeper than --max-depth.</source>
        <translation>--margin ne doit pas être plus profond que --max-depth.</translation>
    </message>
    <message>
        <source>--format: unknown format "%1" (use shp, isoxml, gpkg or geojson).</source>
        <translation>--format : format inconnu « %1 » (utilisez shp, isoxml, gpkg ou geojson).</translation>
    </message>
    <message>
        <source>--zones and --grid exclude each other.</source>
        <translation>--zones et --grid s'excluent.</translation>
    </message>
    <message>
        <source>--grid needs a cell size from 1 to 10000 metres.</source>
        <translation>--grid demande une taille de cellule de 1 à 10000 mètres.</translation>
    </message>
    <message>
        <source>--zones needs a number of zones from 2 to 6.</source>
        <translation>--zones demande un nombre de zones de 2 à 6.</translation>
    </message>
    <message>
        <source>Field: %1 ha (the hull of the penetrations)</source>
        <translation>Champ : %1 ha (l'enveloppe des pénétrations)</translation>
    </message>
    <message>
        <source>Field: %1 ha</source>
        <translation>Champ : %1 ha</translation>
    </message>
    <message>
        <source>Ripped: %1 ha; not ripped: %2 ha</source>
        <translation>Décompacté : %1 ha ; non décompacté : %2 ha</translation>
    </message>
    <message>
        <source>  at %1 cm: %2 ha</source>
        <translation>  à %1 cm : %2 ha</translation>
    </message>
    <message>
        <source>Mean depth over the ripped area: %1 cm</source>
        <translation>Profondeur moyenne sur la surface décompactée : %1 cm</translation>
    </message>
    <message>
        <source>Soil moved: %1 m³ against %2 m³ ripping the whole field at %3 cm (%4 % saved)</source>
        <translation>Sol travaillé : %1 m³ contre %2 m³ en décompactant tout le champ à %3 cm (%4 % économisés)</translation>
    </message>
    <message numerus="yes">
        <source>%1: a task of %n treatment zones written.</source>
        <translation>
            <numerusform>%1 : une tâche de %n zone de traitement écrite.</numerusform>
            <numerusform>%1 : une tâche de %n zones de traitement écrite.</numerusform>
        </translation>
    </message>
    <message>
        <source>The penetrations make no management zones (too few with every variable, or none that varies): give --grid CELL.</source>
        <translation>Les pénétrations ne donnent pas de zones de gestion (trop peu avec toutes les variables, ou aucune qui varie) : donnez --grid CELLULE.</translation>
    </message>
    <message>
        <source>%1 gives no field boundary.</source>
        <translation>%1 ne donne pas de limite de champ.</translation>
    </message>
    <message>
        <source>No penetration has a position: there is no field to plan.</source>
        <translation>Aucune pénétration n'a de position : il n'y a pas de champ à planifier.</translation>
    </message>
    <message>
        <source>The positions could not be projected into their UTM zone.</source>
        <translation>Les positions n'ont pas pu être projetées dans leur zone UTM.</translation>
    </message>
    <message>
        <source>The penetrations span no area (fewer than three places, or all on a line): give --boundary.</source>
        <translation>Les pénétrations ne couvrent aucune surface (moins de trois lieux, ou tous alignés) : donnez --boundary.</translation>
    </message>
    <message>
        <source>Left out by the exclusions or the quality flags: %1.</source>
        <translation>Écartées par les exclusions ou les indicateurs de qualité : %1.</translation>
    </message>
    <message>
        <source>Left out for want of a position: %1.</source>
        <translation>Écartées faute de position : %1.</translation>
    </message>
    <message>
        <source>The zones' polygons could not be made: %1.</source>
        <translation>Les polygones des zones n'ont pas pu être construits : %1.</translation>
    </message>
    <message>
        <source>The plan has %1 polygons; terminals read at most %2: choose fewer zones or larger cells. Nothing was written.</source>
        <translation>Le plan a %1 polygones ; les terminaux en lisent au plus %2 : choisissez moins de zones ou des cellules plus grandes. Rien n'a été écrit.</translation>
    </message>
    <message>
        <source>Warning: the name of %1 is longer than 8 characters; many terminals read only 8.3 names.</source>
        <translation>Attention : le nom de %1 dépasse 8 caractères ; beaucoup de terminaux ne lisent que les noms 8.3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n zones written.</source>
        <translation>
            <numerusform>%1 : %n zone écrite.</numerusform>
            <numerusform>%1 : %n zones écrites.</numerusform>
        </translation>
    </message>
    <message>
        <source>--layers: item %1 is not a layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation>--layers&#xa0;: l&apos;élément %1 n&apos;est pas une couche «&#xa0;haut-bas&#xa0;» en centimètres entiers.</translation>
    </message>
    <message>
        <source>--layers: no layer given.</source>
        <translation>--layers&#xa0;: aucune couche indiquée.</translation>
    </message>
    <message>
        <source>--layers: layer %1 lies outside 0 to 80 cm.</source>
        <translation>--layers&#xa0;: la couche %1 sort de 0 à 80 cm.</translation>
    </message>
    <message>
        <source>--layers: layer %1 has no depth (its top must lie above its bottom).</source>
        <translation>--layers&#xa0;: la couche %1 n&apos;a pas d&apos;épaisseur (son haut doit être au-dessus de son bas).</translation>
    </message>
    <message>
        <source>--layers: layer %1 comes after %2 but lies above it (give the layers from the top down).</source>
        <translation>--layers&#xa0;: la couche %1 suit %2 mais se trouve au-dessus (donnez les couches de haut en bas).</translation>
    </message>
    <message>
        <source>--layers: layer %1 overlaps layer %2.</source>
        <translation>--layers&#xa0;: la couche %1 chevauche la couche %2.</translation>
    </message>
    <message>
        <source>--off needs penetration numbers from 1, separated by commas (as the legend counts them).</source>
        <translation>--off demande des numéros de pénétration à partir de 1, séparés par des virgules (comme la légende les compte).</translation>
    </message>
    <message>
        <source>--unit: unknown unit &quot;%1&quot; (use MPa, kPa, psi or N).</source>
        <translation>--unit&#xa0;: unité inconnue «&#xa0;%1&#xa0;» (utilisez MPa, kPa, psi ou N).</translation>
    </message>
    <message>
        <source>--threshold needs a number above 0, with &quot;.&quot; as decimal sign (given: %1).</source>
        <translation>--threshold demande un nombre supérieur à 0, avec «&#xa0;.&#xa0;» comme séparateur décimal (donné&#xa0;: %1).</translation>
    </message>
    <message>
        <source>--class-depth needs a whole number of cm from 0 to 80.</source>
        <translation>--class-depth demande un nombre entier de cm de 0 à 80.</translation>
    </message>
    <message>
        <source>--table needs layers, hardpan or plots.</source>
        <translation>--table demande layers, hardpan ou plots.</translation>
    </message>
    <message>
        <source>--format needs csv or json.</source>
        <translation>--format demande csv ou json.</translation>
    </message>
    <message>
        <source>The file has plots 1 to %1; there is no plot %2.</source>
        <translation>Le fichier contient les parcelles 1 à %1&#xa0;; il n&apos;y a pas de parcelle %2.</translation>
    </message>
    <message>
        <source>This project has no cone index (its cone area is below 0.9 cm²): it can only be analysed in newtons, without threshold, hardpan and class. Use --unit N.</source>
        <translation>Ce projet n&apos;a pas d&apos;indice de cône (surface du cône inférieure à 0,9 cm²)&#xa0;: il ne peut être analysé qu&apos;en newtons, sans seuil, semelle ni classe. Utilisez --unit N.</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; defaults are used where they were.</source>
        <translation>Les réglages d&apos;analyse (%1) étaient endommagés&#xa0;; les valeurs par défaut s&apos;appliquent là où ils l&apos;étaient.</translation>
    </message>
    <message>
        <source>%1 needs FILE.pen:PLOTS, the plots as &quot;2,3,5-7&quot; or &quot;all&quot; (given: %2).</source>
        <translation>%1 demande FICHIER.pen:PARCELLES, les parcelles sous la forme «&#xa0;2,3,5-7&#xa0;» ou «&#xa0;all&#xa0;» (donné&#xa0;: %2).</translation>
    </message>
    <message>
        <source>--table needs depths or layers.</source>
        <translation>--table demande depths ou layers.</translation>
    </message>
    <message>
        <source>--plot needs a file ending in .png, .pdf or .svg.</source>
        <translation>--plot demande un fichier se terminant par .png, .pdf ou .svg.</translation>
    </message>
    <message>
        <source>%1 has plots 1 to %2; there is no plot %3.</source>
        <translation>%1 contient les parcelles 1 à %2&#xa0;; il n&apos;y a pas de parcelle %3.</translation>
    </message>
    <message>
        <source>Warning: the mean moistures of the groups lie more than 2 percentage points apart (A %1 %, B %2 %); cone index depends strongly on moisture.</source>
        <translation>Attention&#xa0;: les humidités moyennes des groupes diffèrent de plus de 2 points de pourcentage (A %1 %, B %2 %)&#xa0;; l&apos;indice de cône dépend fortement de l&apos;humidité.</translation>
    </message>
    <message>
        <source>Warning: the penetrations compared were not all made with the same cone.</source>
        <translation>Attention&#xa0;: les pénétrations comparées n&apos;ont pas toutes été faites avec le même cône.</translation>
    </message>
    <message>
        <source>compare needs both groups: --a FILE.pen:PLOTS and --b FILE.pen:PLOTS.</source>
        <translation>compare demande les deux groupes&#xa0;: --a FICHIER.pen:PARCELLES et --b FICHIER.pen:PARCELLES.</translation>
    </message>
    <message>
        <source>Group %1 holds no penetration.</source>
        <translation>Le groupe %1 ne contient aucune pénétration.</translation>
    </message>
    <message>
        <source>Projects without cone index (cone area below 0.9 cm²) are compared in newtons, and only with each other: the groups mix them with projects in cone index.</source>
        <translation>Les projets sans indice de cône (surface du cône inférieure à 0,9 cm²) se comparent en newtons, et seulement entre eux&#xa0;: les groupes les mélangent avec des projets en indice de cône.</translation>
    </message>
    <message>
        <source>--format: unknown format &quot;%1&quot; (use GPKG, GeoJSON, KML, &quot;ESRI Shapefile&quot;, CSV or PostgreSQL).</source>
        <translation>--format&#xa0;: format inconnu «&#xa0;%1&#xa0;» (utilisez GPKG, GeoJSON, KML, &quot;ESRI Shapefile&quot;, CSV ou PostgreSQL).</translation>
    </message>
    <message>
        <source>The format of %1 is not known from its name (.gpkg, .geojson, .kml, .shp, .csv or PG:...): give --format.</source>
        <translation>Le nom de %1 ne permet pas de connaître son format (.gpkg, .geojson, .kml, .shp, .csv ou PG:...)&#xa0;: indiquez --format.</translation>
    </message>
    <message>
        <source>--what needs penetrations or plots.</source>
        <translation>--what demande penetrations ou plots.</translation>
    </message>
    <message>
        <source>--overwrite and --append exclude each other.</source>
        <translation>--overwrite et --append s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--append works with GeoPackage and PostgreSQL only.</source>
        <translation>--append ne fonctionne qu&apos;avec GeoPackage et PostgreSQL.</translation>
    </message>
    <message>
        <source>%1 exists: give --overwrite to replace it (or --append to add to a GeoPackage or database).</source>
        <translation>%1 existe&#xa0;: indiquez --overwrite pour le remplacer (ou --append pour ajouter à un GeoPackage ou à une base de données).</translation>
    </message>
    <message>
        <source>%1 holds measurements that %2 holds already, from %3 (the same serial number, date and readings): nothing was written.</source>
        <translation>%1 contient des mesures que %2 contient déjà, issues de %3 (même numéro de série, même date et mêmes valeurs)&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is being written by another export, which did not finish within a minute: nothing was written. Try again when it is done.</source>
        <translation>%1 est en cours d&apos;écriture par une autre exportation, qui n&apos;a pas fini en une minute&#xa0;: rien n&apos;a été écrit. Réessayez quand elle sera terminée.</translation>
    </message>
    <message>
        <source>The table penetrations in %1 has no primary key on id, and it cannot be added (the same id twice?): nothing was written. Make the ids unique, then run: ALTER TABLE penetrations DROP CONSTRAINT penetrations_pkey, ADD PRIMARY KEY (id)</source>
        <translation>La table penetrations de %1 n&apos;a pas de clé primaire sur id, et elle ne peut pas être ajoutée (le même id deux fois&#xa0;?)&#xa0;: rien n&apos;a été écrit. Rendez les ids uniques, puis exécutez&#xa0;: ALTER TABLE penetrations DROP CONSTRAINT penetrations_pkey, ADD PRIMARY KEY (id)</translation>
    </message>
    <message>
        <source>GDAL has no driver for the format of %1.</source>
        <translation>GDAL n&apos;a pas de pilote pour le format de %1.</translation>
    </message>
    <message>
        <source>%1 could not be created or opened: nothing was written.</source>
        <translation>%1 n&apos;a pu être ni créé ni ouvert&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Writing %1 failed: nothing was written.</source>
        <translation>L&apos;écriture de %1 a échoué&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Written without a point, for want of a position: %1.</source>
        <translation>Écrites sans point, faute de position&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Left out for want of a position: %1 (the format holds no feature without a point).</source>
        <translation>Omises faute de position&#xa0;: %1 (le format n&apos;admet aucune entité sans point).</translation>
    </message>
    <message>
        <source>--quantity needs ci, hardpan, peak or class.</source>
        <translation>--quantity demande ci, hardpan, peak ou class.</translation>
    </message>
    <message>
        <source>--layer needs one layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation>--layer demande une couche «&#xa0;haut-bas&#xa0;» en centimètres entiers.</translation>
    </message>
    <message>
        <source>--power needs a number above 0, with &quot;.&quot; as decimal sign.</source>
        <translation>--power demande un nombre supérieur à 0, avec «&#xa0;.&#xa0;» comme séparateur décimal.</translation>
    </message>
    <message>
        <source>--cell needs a cell size in metres above 0, with &quot;.&quot; as decimal sign.</source>
        <translation>--cell demande une taille de cellule en mètres supérieure à 0, avec «&#xa0;.&#xa0;» comme séparateur décimal.</translation>
    </message>
    <message>
        <source>--layer: %1 is not one of the analysis layers (%2).</source>
        <translation>--layer&#xa0;: %1 n&apos;est pas l&apos;une des couches d&apos;analyse (%2).</translation>
    </message>
    <message>
        <source>No penetration of this file (of those switched on) has a position: there is no map to draw.</source>
        <translation>Aucune pénétration de ce fichier (parmi celles activées) n&apos;a de position&#xa0;: il n&apos;y a pas de carte à dessiner.</translation>
    </message>
    <message>
        <source>The positions could not be projected (GDAL does not know the UTM zone; is the PROJ database installed?).</source>
        <translation>Les positions n&apos;ont pas pu être projetées (GDAL ne connaît pas la zone UTM&#xa0;; la base de données PROJ est-elle installée&#xa0;?).</translation>
    </message>
    <message>
        <source>Penetrations without a position, left out: %1.</source>
        <translation>Pénétrations sans position, omises&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No surface: it needs at least three penetrations with a position and a value, not all in a line.</source>
        <translation>Pas de surface&#xa0;: il faut au moins trois pénétrations avec une position et une valeur, pas toutes alignées.</translation>
    </message>
    <message>
        <source>No penetration with a position has a value of this quantity: there is nothing to interpolate.</source>
        <translation>Aucune pénétration avec position n&apos;a de valeur pour cette grandeur&#xa0;: il n&apos;y a rien à interpoler.</translation>
    </message>
    <message>
        <source>--cell %1 makes too many cells (more than %2): choose larger cells.</source>
        <translation>--cell %1 donne trop de cellules (plus de %2)&#xa0;: choisissez des cellules plus grandes.</translation>
    </message>
    <message>
        <source>%1 could not be written. %2</source>
        <translation>%1 n&apos;a pas pu être écrit. %2</translation>
    </message>
    <message>
        <source>The output file must end in .csv or .xlsx (given: %1).</source>
        <translation>Le fichier de sortie doit se terminer par .csv ou .xlsx (donné&#xa0;: %1).</translation>
    </message>
    <message>
        <source>%1 is an input file; it cannot be the output too.</source>
        <translation>%1 est un fichier d&apos;entrée&#xa0;; il ne peut pas être aussi la sortie.</translation>
    </message>
    <message>
        <source>--table needs wide or long.</source>
        <translation>--table demande wide ou long.</translation>
    </message>
    <message>
        <source>--dialect needs comma or semicolon.</source>
        <translation>--dialect demande comma ou semicolon.</translation>
    </message>
    <message>
        <source>%1 was not written: its folder does not exist.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: son dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 was not written: there is no permission to write in its folder.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: pas d&apos;autorisation d&apos;écrire dans son dossier.</translation>
    </message>
    <message>
        <source>%1 was not written: the disk refused it (full, or removed).</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: le disque l&apos;a refusé (plein ou retiré).</translation>
    </message>
    <message>
        <source>%1 exists already; add --overwrite to replace it.</source>
        <translation>%1 existe déjà&#xa0;; ajoutez --overwrite pour le remplacer.</translation>
    </message>
    <message>
        <source>Unknown option %1 for %2 (talmaro-cli %2 --help lists its options).</source>
        <translation>Option inconnue %1 pour %2 (talmaro-cli %2 --help en donne les options).</translation>
    </message>
    <message>
        <source>Option %1 is given twice; give it once.</source>
        <translation>L&apos;option %1 est donnée deux fois&#xa0;; donnez-la une seule fois.</translation>
    </message>
    <message>
        <source>Option %1 needs a value.</source>
        <translation>L&apos;option %1 demande une valeur.</translation>
    </message>
    <message>
        <source>Option %1 takes no value (given: %2).</source>
        <translation>L&apos;option %1 ne prend pas de valeur (donnée&#xa0;: %2).</translation>
    </message>
    <message>
        <source>Option %1 needs a whole number from %2 to %3 (given: %4).</source>
        <translation>L&apos;option %1 demande un nombre entier de %2 à %3 (donné&#xa0;: %4).</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The boundary %1 cannot be read as GIS data.</source>
        <translation>La limite %1 ne peut pas être lue comme données SIG.</translation>
    </message>
    <message>
        <source>The boundary %1 has no layer %2.</source>
        <translation>La limite %1 n&apos;a pas de couche %2.</translation>
    </message>
    <message>
        <source>The boundary %1 holds no polygon: a field boundary needs one.</source>
        <translation>La limite %1 ne contient aucun polygone&#xa0;: une limite de champ en demande un.</translation>
    </message>
    <message>
        <source>The boundary %1 cannot be transformed into UTM (EPSG %2).</source>
        <translation>La limite %1 ne peut pas être transformée en UTM (EPSG %2).</translation>
    </message>
    <message>
        <source>The boundary %1 does not overlap the penetrations: none lies inside it.</source>
        <translation>La limite %1 ne recouvre pas les pénétrations&#xa0;: aucune n&apos;est à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>Penetrations outside the boundary: %1.</source>
        <translation>Pénétrations hors de la limite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Boundary: %1.</source>
        <translation>Limite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>--zones needs a whole number of zones from 2 to 6.</source>
        <translation>--zones demande un nombre entier de zones de 2 à 6.</translation>
    </message>
    <message>
        <source>--min-zone-ha needs an area in hectares of 0 or more, with &quot;.&quot; as decimal sign.</source>
        <translation>--min-zone-ha demande une surface en hectares de 0 ou plus, avec &quot;.&quot; comme séparateur décimal.</translation>
    </message>
    <message>
        <source>The format of %1 is not known from its name: the zones are written as .gpkg, .shp, .geojson or .csv.</source>
        <translation>Le format de %1 ne se déduit pas de son nom&#xa0;: les zones s&apos;écrivent en .gpkg, .shp, .geojson ou .csv.</translation>
    </message>
    <message>
        <source>Left out by the analysis (exclusions, flags): %1.</source>
        <translation>Écartées par l&apos;analyse (exclusions, indicateurs)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 is the same in every penetration: it is not used for the zones.</source>
        <translation>%1 est le même dans chaque pénétration&#xa0;: il ne sert pas aux zones.</translation>
    </message>
    <message>
        <source>Every variable is the same in every penetration: there are no zones to find.</source>
        <translation>Chaque variable est la même dans chaque pénétration&#xa0;: il n&apos;y a pas de zones à trouver.</translation>
    </message>
    <message>
        <source>The penetrations with a position do not span an area: there is no field to divide into zones.</source>
        <translation>Les pénétrations avec une position ne couvrent pas de surface&#xa0;: il n&apos;y a pas de champ à diviser en zones.</translation>
    </message>
    <message>
        <source>--cell makes too many cells for this field: choose larger cells.</source>
        <translation>--cell donne trop de cellules pour ce champ&#xa0;: choisissez des cellules plus grandes.</translation>
    </message>
    <message>
        <source>Penetrations without a position (in the zones, not on the map): %1.</source>
        <translation>Pénétrations sans position (dans les zones, pas sur la carte)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The GDAL module could not be loaded.</source>
        <translation>Le module GDAL n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>%1 exists: give --overwrite to replace it.</source>
        <translation>%1 existe&#xa0;: donnez --overwrite pour le remplacer.</translation>
    </message>
    <message>
        <source>%1: %2 zones of %3 penetrations written.</source>
        <translation>%1&#xa0;: %2 zones de %3 pénétrations écrites.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (in N for the files without cone index)</source>
        <translation>%1 (en N pour les fichiers sans indice de cône)</translation>
    </message>
    <message>
        <source>No such folder: %1</source>
        <translation>Dossier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown verb: %1</source>
        <translation>Verbe inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>--port needs a port number 1 to %1.</source>
        <translation>--port demande un numéro de port de 1 à %1.</translation>
    </message>
    <message>
        <source>The plan has no projects; nothing was sent.</source>
        <translation>Le plan ne contient aucun projet&#xa0;; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>--plot needs a plot number.</source>
        <translation>--plot demande un numéro de parcelle.</translation>
    </message>
    <message>
        <source>--off needs penetrations 1 to %1, separated by commas.</source>
        <translation>--off demande des pénétrations de 1 à %1, séparées par des virgules.</translation>
    </message>
    <message>
        <source>%1 was not written: it is a folder.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>%1 was not written: it is not a regular file (a device, a pipe or a socket).</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: ce n&apos;est pas un fichier ordinaire (un périphérique, un tube ou un socket).</translation>
    </message>
    <message>
        <source>%1 was not written: the file is read-only.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>%1 was not written: its content could not be made.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: son contenu n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file has more than %1 penetrations, more than the program reads from one file.</source>
        <translation>Le fichier contient plus de %1 pénétrations, plus que le programme n&apos;en lit dans un fichier.</translation>
    </message>
    <message>
        <source>%1 was not written: the %2 table has %3 rows, more than a spreadsheet sheet holds (1048575). Write it as CSV, which holds any number of rows, or write the wide table (one row per penetration).</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: la table %2 a %3 lignes, plus qu&apos;une feuille de calcul n&apos;en contient (1048575). Écrivez-la en CSV, qui contient n&apos;importe quel nombre de lignes, ou écrivez la table large (une ligne par pénétration).</translation>
    </message>
    <message>
        <source>%1 is given twice: each file can go into the output once.</source>
        <translation>%1 est donné deux fois&#xa0;: chaque fichier ne peut aller qu&apos;une fois dans la sortie.</translation>
    </message>
    <message>
        <source>Give either --threshold or --threshold-preset, not both.</source>
        <translation>Donnez soit --threshold, soit --threshold-preset, pas les deux.</translation>
    </message>
    <message>
        <source>--threshold-preset: unknown preset &quot;%1&quot; (use %2).</source>
        <translation>--threshold-preset : préréglage inconnu « %1 » (utilisez %2).</translation>
    </message>
    <message>
        <source>--min-thickness needs a whole number of cm from 1 to 81.</source>
        <translation>--min-thickness demande un nombre entier de cm de 1 à 81.</translation>
    </message>
    <message>
        <source>--exclude: unknown flag &quot;%1&quot; (use empty, short, refusal, spike, outlier, no_moisture, no_position, outside).</source>
        <translation>--exclude : indicateur inconnu « %1 » (utilisez empty, short, refusal, spike, outlier, no_moisture, no_position, outside).</translation>
    </message>
    <message>
        <source>--moisture-ref needs a moisture in % by volume above 0 and up to 100, with &quot;.&quot; as decimal sign.</source>
        <translation>--moisture-ref demande une humidité en % volumique supérieure à 0 et jusqu'à 100, avec « . » comme séparateur décimal.</translation>
    </message>
    <message>
        <source>--moisture-exponent needs a number (negative: wetter soil is softer, e.g. -1.5) or fit.</source>
        <translation>--moisture-exponent demande un nombre (négatif : un sol plus humide est plus meuble, p. ex. -1.5) ou fit.</translation>
    </message>
    <message>
        <source>--moisture-exponent needs --moisture-ref PERCENT.</source>
        <translation>--moisture-exponent demande --moisture-ref POURCENTAGE.</translation>
    </message>
    <message>
        <source>The moisture exponent cannot be fitted: the moisture does not vary between the penetrations. Give it with --moisture-exponent.</source>
        <translation>L'exposant d'humidité ne peut pas être ajusté : l'humidité ne varie pas d'une pénétration à l'autre. Donnez-le avec --moisture-exponent.</translation>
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
        <translation>Corrigé à %1 % d&apos;humidité, b = %2.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b fitted on each file.</source>
        <translation>Corrigé à %1 % d&apos;humidité, b ajusté sur chaque fichier.</translation>
    </message>
    <message>
        <source>%1: b = %2 fitted (n = %3, within-layer R² = %4).</source>
        <translation>%1 : b = %2 ajusté (n = %3, R² intra-couche = %4).</translation>
    </message>
    <message>
        <source>--paper needs a4 or letter.</source>
        <translation>--paper demande a4 ou letter.</translation>
    </message>
    <message>
        <source>%1: the field report written.</source>
        <translation>%1 : le rapport de terrain est écrit.</translation>
    </message>
    <message numerus="yes">
        <source>Left out for want of a value in every layer: %n penetrations.</source>
        <translation>
            <numerusform>Écartée faute de valeur dans chaque couche : %n pénétration.</numerusform>
            <numerusform>Écartées faute de valeur dans chaque couche : %n pénétrations.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations are too few: %1 zones need at least %2.</source>
        <translation>
            <numerusform>%n pénétration, c&apos;est trop peu : %1 zones en demandent au moins %2.</numerusform>
            <numerusform>%n pénétrations, c&apos;est trop peu : %1 zones en demandent au moins %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--off: the plots of this file have %n penetrations; there is no penetration %1.</source>
        <translation>
            <numerusform>--off : les parcelles de ce fichier ont %n pénétration ; il n&apos;y a pas de pénétration %1.</numerusform>
            <numerusform>--off : les parcelles de ce fichier ont %n pénétrations ; il n&apos;y a pas de pénétration %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The moisture exponent cannot be fitted on %n pairs of moisture and layer cone index: it needs at least %1. Give it with --moisture-exponent.</source>
        <translation>
            <numerusform>L&apos;exposant d&apos;humidité ne peut pas être ajusté sur %n paire d&apos;humidité et de résistance de couche : il en faut au moins %1. Donnez-le avec --moisture-exponent.</numerusform>
            <numerusform>L&apos;exposant d&apos;humidité ne peut pas être ajusté sur %n paires d&apos;humidité et de résistance de couche : il en faut au moins %1. Donnez-le avec --moisture-exponent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %n files; values in %1.</source>
        <translation>
            <numerusform>Depuis %n fichier ; valeurs en %1.</numerusform>
            <numerusform>Depuis %n fichiers ; valeurs en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;wide&quot;: %n penetrations</source>
        <translation>
            <numerusform>Feuille « wide » : %n pénétration</numerusform>
            <numerusform>Feuille « wide » : %n pénétrations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;long&quot;: %n readings</source>
        <translation>
            <numerusform>Feuille « long » : %n mesure</numerusform>
            <numerusform>Feuille « long » : %n mesures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;layers&quot;: %n layers</source>
        <translation>
            <numerusform>Feuille « layers » : %n couche</numerusform>
            <numerusform>Feuille « layers » : %n couches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long table: %n readings.</source>
        <translation>
            <numerusform>Tableau long : %n mesure.</numerusform>
            <numerusform>Tableau long : %n mesures.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wide table: %n penetrations.</source>
        <translation>
            <numerusform>Tableau large : %n pénétration.</numerusform>
            <numerusform>Tableau large : %n pénétrations.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations</source>
        <translation>
            <numerusform>%n pénétration</numerusform>
            <numerusform>%n pénétrations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plots</source>
        <translation>
            <numerusform>%n parcelle</numerusform>
            <numerusform>%n parcelles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n mesure</numerusform>
            <numerusform>%n mesures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations written to %1.</source>
        <translation>
            <numerusform>%n pénétration écrite dans %1.</numerusform>
            <numerusform>%n pénétrations écrites dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plots written to %1.</source>
        <translation>
            <numerusform>%n parcelle écrite dans %1.</numerusform>
            <numerusform>%n parcelles écrites dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3 written to %4.</source>
        <translation>%1, %2 et %3 écrits dans %4.</translation>
    </message>
    <message>
        <source>%1; %2; %3.</source>
        <translation>%1 ; %2 ; %3.</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::AnalysisDialog</name>
    <message>
        <source>Soil analysis</source>
        <translation>Analyse du sol</translation>
    </message>
    <message>
        <source>Top (cm)</source>
        <translation>Haut (cm)</translation>
    </message>
    <message>
        <source>Bottom (cm)</source>
        <translation>Bas (cm)</translation>
    </message>
    <message>
        <source>Add layer</source>
        <translation>Ajouter une couche</translation>
    </message>
    <message>
        <source>Remove layer</source>
        <translation>Supprimer la couche</translation>
    </message>
    <message>
        <source>Default layers</source>
        <translation>Couches par défaut</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Class depth</source>
        <translation>Profondeur de classement</translation>
    </message>
    <message>
        <source>Unit of the results</source>
        <translation>Unité des résultats</translation>
    </message>
    <message>
        <source>Layer %1: top and bottom must be whole numbers of cm.</source>
        <translation>Couche %1&#xa0;: le haut et le bas doivent être des nombres entiers de cm.</translation>
    </message>
    <message>
        <source>Give at least one layer.</source>
        <translation>Indiquez au moins une couche.</translation>
    </message>
    <message>
        <source>Layer %1 lies outside 0 to 80 cm.</source>
        <translation>La couche %1 sort de 0 à 80 cm.</translation>
    </message>
    <message>
        <source>Layer %1 has no depth: its top must lie above its bottom.</source>
        <translation>La couche %1 n&apos;a pas d&apos;épaisseur&#xa0;: son haut doit être au-dessus de son bas.</translation>
    </message>
    <message>
        <source>Layer %1 lies above the layer before it: give the layers from the top down.</source>
        <translation>La couche %1 est au-dessus de la couche précédente&#xa0;: donnez les couches de haut en bas.</translation>
    </message>
    <message>
        <source>Layer %1 overlaps the layer before it.</source>
        <translation>La couche %1 chevauche la couche précédente.</translation>
    </message>
    <message>
        <source>The threshold must be a number above 0.</source>
        <translation>Le seuil doit être un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>Value of my own</source>
        <translation>Valeur personnelle</translation>
    </message>
    <message>
        <source>Root growth limited, 2.0 MPa</source>
        <translation>Croissance racinaire limitée, 2,0 MPa</translation>
    </message>
    <message>
        <source>300 psi (2.07 MPa)</source>
        <translation>300 psi (2,07 MPa)</translation>
    </message>
    <message>
        <source>Root growth severely limited, 2.5 MPa</source>
        <translation>Croissance racinaire fortement limitée, 2,5 MPa</translation>
    </message>
    <message>
        <source>Forest and turf, 3.0 MPa</source>
        <translation>Forêt et gazon, 3,0 MPa</translation>
    </message>
    <message>
        <source>Correct to a moisture of</source>
        <translation>Corriger à une humidité de</translation>
    </message>
    <message>
        <source>fit b on the project</source>
        <translation>ajuster b sur le projet</translation>
    </message>
    <message>
        <source>b =</source>
        <translation>b =</translation>
    </message>
    <message>
        <source>Thinnest hardpan</source>
        <translation>Semelle la plus mince</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>The moisture exponent b must be a number (negative: wetter soil is softer, e.g. -1.5).</source>
        <translation>L'exposant d'humidité b doit être un nombre (négatif : un sol plus humide est plus meuble, p. ex. -1,5).</translation>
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
        <translation>Couches...</translation>
    </message>
    <message>
        <source>Threshold line</source>
        <translation>Ligne de seuil</translation>
    </message>
    <message>
        <source>Hardpan band</source>
        <translation>Bande de la semelle de labour</translation>
    </message>
    <message>
        <source>Soil analysis</source>
        <translation>Analyse du sol</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; the defaults are used where they were.</source>
        <translation>Les réglages d&apos;analyse (%1) étaient endommagés&#xa0;; les valeurs par défaut s&apos;appliquent là où ils l&apos;étaient.</translation>
    </message>
    <message>
        <source>Quality...</source>
        <translation>Qualité...</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ComPortDialog</name>
    <message>
        <source>Check...</source>
        <translation>Vérifier...</translation>
    </message>
    <message>
        <source>List the serial devices, whether you may open them, and ask the logger on the selected port for its identity</source>
        <translation>Lister les périphériques série, dire si vous pouvez les ouvrir et demander son identité à l&apos;enregistreur du port choisi</translation>
    </message>
    <message>
        <source>Serial port check</source>
        <translation>Vérification du port série</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::CompareDialog</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Parcelle</translation>
    </message>
    <message>
        <source>Group A:</source>
        <translation>Groupe A&#xa0;:</translation>
    </message>
    <message>
        <source>Group B:</source>
        <translation>Groupe B&#xa0;:</translation>
    </message>
    <message>
        <source>Add .pen file...</source>
        <translation>Ajouter un fichier .pen...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is no .pen file that can be read.</source>
        <translation>%1 n&apos;est pas un fichier .pen lisible.</translation>
    </message>
    <message>
        <source>Add .pen files</source>
        <translation>Ajouter des fichiers .pen</translation>
    </message>
    <message>
        <source>Penetration data (*.pen)</source>
        <translation>Données de pénétration (*.pen)</translation>
    </message>
    <message>
        <source>Add a .pen file, then tick the plots of group A and of group B.</source>
        <translation>Ajoutez un fichier .pen, puis cochez les parcelles du groupe A et du groupe B.</translation>
    </message>
    <message>
        <source>Tick the plots of group A and of group B.</source>
        <translation>Cochez les parcelles du groupe A et du groupe B.</translation>
    </message>
    <message>
        <source>Save the comparison</source>
        <translation>Enregistrer la comparaison</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</source>
        <translation>Image PNG (*.png);;Document PDF (*.pdf);;Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>La comparaison n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>%1 %2 (%3 of %4)</source>
        <translation>%1 %2 (%3 sur %4)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::CompareMenus</name>
    <message>
        <source>Compare...</source>
        <translation>Comparer...</translation>
    </message>
    <message>
        <source>%1 (on screen)</source>
        <translation>%1 (à l&apos;écran)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::DesktopApp</name>
    <message>
        <source>Some lines of %1 could not be read (%2); their settings are back at their defaults.</source>
        <translation>Certaines lignes de %1 étaient illisibles (%2)&#xa0;; leurs réglages reviennent aux valeurs par défaut.</translation>
    </message>
    <message>
        <source>No project was saved. The downloaded data stay in the program; you will be asked again before they are replaced or the program ends.</source>
        <translation>Aucun projet n&apos;a été enregistré. Les données lues restent dans le programme&#xa0;; la question sera reposée avant qu&apos;elles soient remplacées ou que le programme se ferme.</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapCanvas</name>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>Plot %1 (%2), penetration %3: %4</source>
        <translation>Parcelle %1 (%2), pénétration %3&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapMenu</name>
    <message>
        <source>Field map</source>
        <translation>Carte du champ</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>Les données mesurées n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The map needs the GDAL module of the program, which could not be loaded:</source>
        <translation>La carte a besoin du module GDAL du programme, qui n&apos;a pas pu être chargé&#xa0;:</translation>
    </message>
    <message>
        <source>Field map...</source>
        <translation>Carte du champ...</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapWindow</name>
    <message>
        <source>Field map</source>
        <translation>Carte du champ</translation>
    </message>
    <message>
        <source>Cone index of a layer</source>
        <translation>Indice de cône d&apos;une couche</translation>
    </message>
    <message>
        <source>Top of the hardpan</source>
        <translation>Haut de la semelle de labour</translation>
    </message>
    <message>
        <source>Peak cone index</source>
        <translation>Pic d&apos;indice de cône</translation>
    </message>
    <message>
        <source>Compaction class of the plot</source>
        <translation>Classe de compaction de la parcelle</translation>
    </message>
    <message>
        <source>Interpolated surface</source>
        <translation>Surface interpolée</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>The map could not be printed.</source>
        <translation>La carte n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Save the field map</source>
        <translation>Enregistrer la carte du champ</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</source>
        <translation>Image PNG (*.png);;Document PDF (*.pdf);;Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Limite du champ</translation>
    </message>
    <message>
        <source>Field boundaries (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;All files (*)</source>
        <translation>Limites de champ (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Boundary...</source>
        <translation>Limite...</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Field (ha)</source>
        <translation>Champ (ha)</translation>
    </message>
    <message>
        <source>At or above (ha)</source>
        <translation>Au seuil ou au-dessus (ha)</translation>
    </message>
    <message>
        <source>At or above (%)</source>
        <translation>Au seuil ou au-dessus (%)</translation>
    </message>
    <message>
        <source>Hardpan top (cm)</source>
        <translation>Haut de la semelle de labour (cm)</translation>
    </message>
    <message>
        <source>Hardpan bottom (cm)</source>
        <translation>Bas de la semelle de labour (cm)</translation>
    </message>
    <message>
        <source>Hardpan within %1 cm</source>
        <translation>Semelle de labour dans les %1 cm</translation>
    </message>
    <message>
        <source>Hectares at or above the threshold of %1 %2 (the hardpan: where at least half the penetrations have one within %3 cm), field: %4.</source>
        <translation>Hectares au seuil de %1 %2 ou au-dessus (semelle&#xa0;: là où au moins la moitié des pénétrations en ont une dans les %3 cm), champ&#xa0;: %4.</translation>
    </message>
    <message>
        <source>the hull of the penetrations</source>
        <translation>l&apos;enveloppe des pénétrations</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::GisExportAction</name>
    <message>
        <source>GIS...</source>
        <translation>SIG...</translation>
    </message>
    <message>
        <source>Export GIS layers</source>
        <translation>Exporter des couches SIG</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::MainWindow</name>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::QualityScreen</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>short</source>
        <translation>trop courte</translation>
    </message>
    <message>
        <source>refusal</source>
        <translation>refus</translation>
    </message>
    <message>
        <source>spike</source>
        <translation>pic isolé</translation>
    </message>
    <message>
        <source>outlier</source>
        <translation>valeur aberrante</translation>
    </message>
    <message>
        <source>no moisture</source>
        <translation>sans humidité</translation>
    </message>
    <message>
        <source>no position</source>
        <translation>sans position</translation>
    </message>
    <message>
        <source>outside the boundary</source>
        <translation>hors de la limite</translation>
    </message>
    <message>
        <source>The project was measured at another speed than 3 cm/s.</source>
        <translation>Le projet a été mesuré à une autre vitesse que 3 cm/s.</translation>
    </message>
    <message>
        <source>Its cone is not one of the two standard 30° cones (3.23 or 1.30 cm²).</source>
        <translation>Son cône n'est aucun des deux cônes normalisés de 30° (3,23 ou 1,30 cm²).</translation>
    </message>
    <message>
        <source>Quality of the penetrations</source>
        <translation>Qualité des pénétrations</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished">Parcelle</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation type="unfinished">Pénétration</translation>
    </message>
    <message>
        <source>Last (cm)</source>
        <translation>Dernière (cm)</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indicateurs</translation>
    </message>
    <message>
        <source>Left out because</source>
        <translation>Écartée car</translation>
    </message>
    <message>
        <source>&amp;Exclude...</source>
        <translation>É&amp;carter...</translation>
    </message>
    <message>
        <source>&amp;Include</source>
        <translation>&amp;Inclure</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The project on screen was not read from a .pen file: save it as one to keep exclusions beside it.</source>
        <translation>Le projet affiché n'a pas été lu d'un fichier .pen : enregistrez-le comme tel pour garder les exclusions à côté.</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Pas encore enregistré.</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Écarter</translation>
    </message>
    <message>
        <source>Why is it left out (e.g. stone, on the wheel track)?</source>
        <translation>Pourquoi est-elle écartée (p. ex. pierre, dans la trace de roue) ?</translation>
    </message>
    <message>
        <source>%1 could not be written; the exclusions saved before stay as they were.</source>
        <translation>%1 n'a pas pu être écrit ; les exclusions enregistrées auparavant restent inchangées.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b = %2.</source>
        <translation>Corrigé à %1 % d&apos;humidité, b = %2.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, but b cannot be fitted: %2 pairs of moisture and layer value, at least %3 needed, with moisture that varies.</source>
        <translation>Corrigé à %1 % d&apos;humidité, mais b ne peut être ajusté : %2 paires d&apos;humidité et de valeur de couche, il en faut au moins %3, avec une humidité qui varie.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b = %2 fitted (n = %3, within-layer R² = %4).</source>
        <translation>Corrigé à %1 % d&apos;humidité, b = %2 ajusté (n = %3, R² intra-couche = %4).</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations left out.</source>
        <translation>
            <numerusform>%n pénétration écartée.</numerusform>
            <numerusform>%n pénétrations écartées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SerialDoctor</name>
    <message>
        <source>  not found: is the adapter plugged in and the cable connected?</source>
        <translation>  introuvable&#xa0;: l&apos;adaptateur est-il branché et le câble connecté&#xa0;?</translation>
    </message>
    <message>
        <source>  access: you may open it</source>
        <translation>  accès&#xa0;: vous pouvez l&apos;ouvrir</translation>
    </message>
    <message>
        <source>  access: refused (%1)</source>
        <translation>  accès&#xa0;: refusé (%1)</translation>
    </message>
    <message>
        <source>  remedy: add yourself to the group &quot;%1&quot; (sudo adduser %2 %1),
          then log out and log in again</source>
        <translation>  solution&#xa0;: ajoutez-vous au groupe «&#xa0;%1&#xa0;» (sudo adduser %2 %1),
          puis déconnectez-vous et reconnectez-vous</translation>
    </message>
    <message>
        <source>  remedy: you are in the group &quot;%1&quot; but this session started before you
          joined it: log out and log in again</source>
        <translation>  solution&#xa0;: vous êtes dans le groupe «&#xa0;%1&#xa0;», mais cette session a commencé
          avant votre ajout au groupe&#xa0;: déconnectez-vous et reconnectez-vous</translation>
    </message>
    <message>
        <source>  remedy: the device lets no group member open it; ask the administrator to
          give the group &quot;%1&quot; read and write access (a udev rule)</source>
        <translation>  solution&#xa0;: le périphérique n&apos;admet aucun membre du groupe&#xa0;; demandez à
          l&apos;administrateur de donner au groupe «&#xa0;%1&#xa0;» lecture et écriture (règle udev)</translation>
    </message>
    <message>
        <source>  in use: no other program holds it</source>
        <translation>  utilisé&#xa0;: aucun autre programme ne l&apos;utilise</translation>
    </message>
    <message>
        <source>  in use: held by %1; close it first</source>
        <translation>  utilisé&#xa0;: utilisé par %1&#xa0;; fermez-le d&apos;abord</translation>
    </message>
    <message>
        <source>  no USB identity (a built-in port or a pseudo-terminal)</source>
        <translation>  pas d&apos;identité USB (port intégré ou pseudo-terminal)</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>&lt;- the chosen port</source>
        <translation>&lt;- le port choisi</translation>
    </message>
    <message>
        <source>  not listed by the system as a serial port</source>
        <translation>  non répertorié par le système comme port série</translation>
    </message>
    <message>
        <source>No serial device found. Plug in the logger&apos;s USB serial adapter.</source>
        <translation>Aucun périphérique série trouvé. Branchez l&apos;adaptateur USB-série de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The logger answered on %1: serial number %2.</source>
        <translation>L&apos;enregistreur a répondu sur %1&#xa0;: numéro de série %2.</translation>
    </message>
    <message>
        <source>No answer from a logger on %1: check that the logger is on and the cable is in its socket.</source>
        <translation>Aucune réponse d&apos;un enregistreur sur %1&#xa0;: vérifiez qu&apos;il est allumé et le câble branché.</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SpreadsheetDialog</name>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Export pour tableur</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add .pen files</source>
        <translation>Ajouter des fichiers .pen</translation>
    </message>
    <message>
        <source>Penetration files (*.pen)</source>
        <translation>Fichiers de pénétration (*.pen)</translation>
    </message>
    <message>
        <source>CSV (text, one table)</source>
        <translation>CSV (texte, un tableau)</translation>
    </message>
    <message>
        <source>XLSX (workbook: both tables, about, layers)</source>
        <translation>XLSX (classeur&#xa0;: les deux tableaux, about, layers)</translation>
    </message>
    <message>
        <source>Wide: one row per penetration, a column per cm</source>
        <translation>Large&#xa0;: une ligne par pénétration, une colonne par cm</translation>
    </message>
    <message>
        <source>Long: one row per reading</source>
        <translation>Long&#xa0;: une ligne par mesure</translation>
    </message>
    <message>
        <source>Cone index in MPa</source>
        <translation>Indice de cône en MPa</translation>
    </message>
    <message>
        <source>Cone index in kPa</source>
        <translation>Indice de cône en kPa</translation>
    </message>
    <message>
        <source>Cone index in psi</source>
        <translation>Indice de cône en psi</translation>
    </message>
    <message>
        <source>Force in N</source>
        <translation>Force en N</translation>
    </message>
    <message>
        <source>Comma: 1.5,2.0 (R, Python, English spreadsheets)</source>
        <translation>Virgule&#xa0;: 1.5,2.0 (R, Python, tableurs en anglais)</translation>
    </message>
    <message>
        <source>Semicolon: 1,5;2,0 (spreadsheets in most of Europe)</source>
        <translation>Point-virgule&#xa0;: 1,5;2,0 (tableurs de la plupart de l&apos;Europe)</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>Tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité&#xa0;:</translation>
    </message>
    <message>
        <source>CSV dialect:</source>
        <translation>Dialecte CSV&#xa0;:</translation>
    </message>
    <message>
        <source>A project whose cone area is below 0.9 cm² has no cone index: its readings are written in N, its unit column saying so.</source>
        <translation>Un projet dont la surface du cône est inférieure à 0,9 cm² n&apos;a pas d&apos;indice de cône&#xa0;: ses mesures sont écrites en N, comme l&apos;indique sa colonne d&apos;unité.</translation>
    </message>
    <message>
        <source>Files (several make one table):</source>
        <translation>Fichiers (plusieurs forment un seul tableau)&#xa0;:</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SpreadsheetMenu</name>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Export pour tableur</translation>
    </message>
    <message>
        <source>Spreadsheet...</source>
        <translation>Tableur...</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Classeur Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 (on screen, not saved)</source>
        <translation>%1 (à l&apos;écran, non enregistré)</translation>
    </message>
    <message>
        <source>Of the project on screen:</source>
        <translation>Du projet affiché :</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ZonesCanvas</name>
    <message>
        <source>%1 zones, zone 1 the softest (north up)</source>
        <translation>%1 zones, la zone 1 la plus meuble (nord en haut)</translation>
    </message>
    <message>
        <source>Zone %1: %2 ha</source>
        <translation>Zone %1&#xa0;: %2 ha</translation>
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
        <translation>Les données mesurées n'ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Every variable is the same in every penetration: there are no zones to find.</source>
        <translation>Chaque variable est la même dans chaque pénétration&#xa0;: il n'y a pas de zones à trouver.</translation>
    </message>
    <message>
        <source>The penetrations with a position do not span an area: there is no field to divide into zones.</source>
        <translation>Les pénétrations avec une position ne couvrent pas de surface&#xa0;: il n'y a pas de champ à diviser en zones.</translation>
    </message>
    <message>
        <source>Saving the zones needs the GDAL module of the program, which could not be loaded:</source>
        <translation>L'enregistrement des zones demande le module GDAL du programme, qui n'a pas pu être chargé&#xa0;:</translation>
    </message>
    <message>
        <source>The zones need the GDAL module of the program, which could not be loaded:</source>
        <translation>Les zones demandent le module GDAL du programme, qui n'a pas pu être chargé&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations are too few for zones: 2 zones need at least 6.</source>
        <translation>
            <numerusform>%n pénétration, c&apos;est trop peu pour des zones : 2 zones en demandent au moins 6.</numerusform>
            <numerusform>%n pénétrations, c&apos;est trop peu pour des zones : 2 zones en demandent au moins 6.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ZonesWindow</name>
    <message>
        <source>suggested</source>
        <translation>suggéré</translation>
    </message>
    <message>
        <source>%1 (suggested)</source>
        <translation>%1 (suggéré)</translation>
    </message>
    <message>
        <source>Left out for want of a value in every layer: %1.</source>
        <translation>Écartées faute de valeur dans chaque couche&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Left out by the analysis: %1.</source>
        <translation>Écartées par l'analyse&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Save the zones</source>
        <translation>Enregistrer les zones</translation>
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
        <translation>&amp;Nombre de zones&#xa0;:</translation>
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
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations in the zones.</source>
        <translation>
            <numerusform>%n pénétration dans les zones.</numerusform>
            <numerusform>%n pénétrations dans les zones.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrescriptionMapTexts</name>
    <message>
        <source>Working depth</source>
        <translation>Profondeur de travail</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>no ripping</source>
        <translation>pas de décompactage</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Limite du champ</translation>
    </message>
    <message>
        <source>No zones to show.</source>
        <translation>Aucune zone à afficher.</translation>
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
        <translation>Limite du champ</translation>
    </message>
    <message>
        <source>Field boundaries (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;All files (*)</source>
        <translation>Limites de champ (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tillage prescription</source>
        <translation>Plan de décompactage</translation>
    </message>
    <message>
        <source>Rules of the prescription</source>
        <translation>Règles du plan</translation>
    </message>
    <message>
        <source>Margin below the hardpan</source>
        <translation>Marge sous la couche compactée</translation>
    </message>
    <message>
        <source>Shallowest working depth</source>
        <translation>Profondeur de travail minimale</translation>
    </message>
    <message>
        <source>Deepest working depth</source>
        <translation>Profondeur de travail maximale</translation>
    </message>
    <message>
        <source>Depth step</source>
        <translation>Pas de profondeur</translation>
    </message>
    <message>
        <source>Rip a zone from a share of</source>
        <translation>Décompacter une zone à partir de</translation>
    </message>
    <message>
        <source>A zone is ripped when at least this share of its penetrations needs it.</source>
        <translation>Une zone est décompactée quand au moins cette part de ses pénétrations le demande.</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Management zones</source>
        <translation>Zones de gestion</translation>
    </message>
    <message>
        <source>Grid cells</source>
        <translation>Cellules de grille</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Nombre de zones</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Suggéré</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Taille des cellules</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Boundary...</source>
        <translation>Limite...</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Shapefile (terminal)</source>
        <translation>Shapefile (terminal)</translation>
    </message>
    <message>
        <source>ISOXML task data (terminal)</source>
        <translation>Données de tâche ISOXML (terminal)</translation>
    </message>
    <message>
        <source>GeoPackage (GIS)</source>
        <translation>GeoPackage (SIG)</translation>
    </message>
    <message>
        <source>GeoJSON (GIS)</source>
        <translation>GeoJSON (SIG)</translation>
    </message>
    <message>
        <source>Save for the terminal...</source>
        <translation>Enregistrer pour le terminal...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>the hull of the penetrations</source>
        <translation>l&apos;enveloppe des pénétrations</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>Field (the hull of the penetrations)</source>
        <translation>Champ (l&apos;enveloppe des pénétrations)</translation>
    </message>
    <message>
        <source>Polygons</source>
        <translation>Polygones</translation>
    </message>
    <message>
        <source>Ripped</source>
        <translation>Décompacté</translation>
    </message>
    <message>
        <source>Not ripped</source>
        <translation>Non décompacté</translation>
    </message>
    <message>
        <source>At %1 cm</source>
        <translation>À %1 cm</translation>
    </message>
    <message>
        <source>Mean depth over the ripped area</source>
        <translation>Profondeur moyenne sur la surface décompactée</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Soil moved</source>
        <translation>Sol travaillé</translation>
    </message>
    <message>
        <source>%1 m³</source>
        <translation>%1 m³</translation>
    </message>
    <message>
        <source>Ripping the whole field at %1 cm</source>
        <translation>Décompacter tout le champ à %1 cm</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Économisé</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Suggested (%1)</source>
        <translation>Suggéré (%1)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::PrescriptionMenu</name>
    <message>
        <source>Tillage prescription</source>
        <translation>Plan de décompactage</translation>
    </message>
    <message>
        <source>Folder for the task data (TASKDATA)</source>
        <translation>Dossier des données de tâche (TASKDATA)</translation>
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
        <translation>Enregistrer pour le terminal</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>Les données mesurées n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The prescription needs the GDAL module of the program, which could not be loaded:</source>
        <translation>Le plan de décompactage demande le module GDAL du programme, qui n&apos;a pas pu être chargé :</translation>
    </message>
    <message>
        <source>The shallowest working depth is deeper than the deepest: there is nothing to plan.</source>
        <translation>La profondeur de travail minimale dépasse la maximale : il n&apos;y a rien à planifier.</translation>
    </message>
    <message>
        <source>The penetrations make no management zones (too few, or none that varies): choose grid cells.</source>
        <translation>Les pénétrations ne forment pas de zones de gestion (trop peu, ou aucune qui varie) : choisissez des cellules de grille.</translation>
    </message>
    <message>
        <source>The penetrations span no area (fewer than three places, or all on a line): choose a field boundary.</source>
        <translation>Les pénétrations ne couvrent aucune surface (moins de trois lieux, ou tous alignés) : choisissez une limite du champ.</translation>
    </message>
    <message>
        <source>Prescription...</source>
        <translation>Plan de décompactage...</translation>
    </message>
</context>
<context>
    <name>ReportProfiles</name>
    <message>
        <source>Cone index (%1)</source>
        <translation>Résistance à la pénétration (%1)</translation>
    </message>
    <message>
        <source>Depth (cm)</source>
        <translation>Profondeur (cm)</translation>
    </message>
    <message>
        <source>Band: mean ± SD</source>
        <translation>Bande : moyenne ± ET</translation>
    </message>
    <message>
        <source>Threshold %1 %2</source>
        <translation>Seuil %1 %2</translation>
    </message>
    <message>
        <source>No readings to draw.</source>
        <translation>Aucune mesure à tracer.</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Couche (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean (%1)</source>
        <translation>Moyenne (%1)</translation>
    </message>
    <message>
        <source>SD (%1)</source>
        <translation>ET (%1)</translation>
    </message>
    <message>
        <source>Median (%1)</source>
        <translation>Médiane (%1)</translation>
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
        <translation>Rapport de terrain</translation>
    </message>
    <message>
        <source>Field report...</source>
        <translation>Rapport de terrain...</translation>
    </message>
    <message>
        <source>The measurement on screen could not be read.</source>
        <translation>La mesure affichée n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The field report could not be printed.</source>
        <translation>Le rapport de terrain n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>%1: the field report written.</source>
        <translation>%1 : le rapport de terrain est écrit.</translation>
    </message>
</context>
<context>
    <name>FieldReport</name>
    <message>
        <source>no date recorded</source>
        <translation>aucune date enregistrée</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>%1 cm², %2°</source>
        <translation>%1 cm², %2°</translation>
    </message>
    <message>
        <source>conforms to ASABE S313.3</source>
        <translation>conforme à ASABE S313.3</translation>
    </message>
    <message>
        <source>does not conform to ASABE S313.3 (30° with 3.23 or 1.30 cm²)</source>
        <translation>non conforme à ASABE S313.3 (30° avec 3,23 ou 1,30 cm²)</translation>
    </message>
    <message>
        <source>%1 cm/s</source>
        <translation>%1 cm/s</translation>
    </message>
    <message>
        <source>does not conform to ASABE S313.3 (3 cm/s)</source>
        <translation>non conforme à ASABE S313.3 (3 cm/s)</translation>
    </message>
    <message>
        <source>mean %1 % (%2 to %3 %)</source>
        <translation>moyenne %1 % (de %2 à %3 %)</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesurée</translation>
    </message>
    <message>
        <source>cone index corrected to %1 % (exponent %2)</source>
        <translation>indice de cône corrigé à %1 % (exposant %2)</translation>
    </message>
    <message>
        <source>cone index as measured</source>
        <translation>indice de cône tel que mesuré</translation>
    </message>
    <message>
        <source>%1 of %2 plots not compacted</source>
        <translation>%1 parcelles sur %2 non compactées</translation>
    </message>
    <message>
        <source>%1 of %2 plots slightly compacted</source>
        <translation>%1 parcelles sur %2 légèrement compactées</translation>
    </message>
    <message>
        <source>%1 of %2 plots moderately compacted</source>
        <translation>%1 parcelles sur %2 modérément compactées</translation>
    </message>
    <message>
        <source>%1 of %2 plots severely compacted</source>
        <translation>%1 parcelles sur %2 fortement compactées</translation>
    </message>
    <message>
        <source>a value of one&apos;s own</source>
        <translation>une valeur choisie par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>root growth limited (Taylor, Roberson and Parker 1966; da Silva, Kay and Perfect 1994)</source>
        <translation>croissance des racines limitée (Taylor, Roberson et Parker 1966 ; da Silva, Kay et Perfect 1994)</translation>
    </message>
    <message>
        <source>300 psi, the extension rule of thumb (Duiker 2002)</source>
        <translation>300 psi, la règle empirique de la vulgarisation (Duiker 2002)</translation>
    </message>
    <message>
        <source>root growth severely limited (Taylor, Roberson and Parker 1966; Bengough et al. 2011)</source>
        <translation>croissance des racines fortement limitée (Taylor, Roberson et Parker 1966 ; Bengough et al. 2011)</translation>
    </message>
    <message>
        <source>forest and turf (Greacen and Sands 1980)</source>
        <translation>forêt et gazon (Greacen et Sands 1980)</translation>
    </message>
    <message>
        <source>No prescription could be made: %1</source>
        <translation>Aucune préconisation n&apos;a pu être établie : %1</translation>
    </message>
    <message>
        <source>No deep tillage needed.</source>
        <translation>Aucun décompactage profond n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>Rip %1 ha of the %2 ha at a mean depth of %3 cm.</source>
        <translation>Décompacter %1 ha sur les %2 ha à une profondeur moyenne de %3 cm.</translation>
    </message>
    <message>
        <source>That moves %1 m³ of soil instead of %2 m³ ripping the whole field at %3 cm: %4 % saved.</source>
        <translation>Cela remue %1 m³ de sol au lieu de %2 m³ en décompactant tout le champ à %3 cm : %4 % d&apos;économie.</translation>
    </message>
    <message>
        <source>Field report of %1</source>
        <translation>Rapport de terrain de %1</translation>
    </message>
    <message>
        <source>The measurement</source>
        <translation>La mesure</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Numéro de série de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Soil moisture</source>
        <translation>Humidité du sol</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Compacted area</source>
        <translation>Surface compactée</translation>
    </message>
    <message>
        <source>No penetration has a position: the areas and the maps cannot be worked out.</source>
        <translation>Aucune pénétration n&apos;a de position : les surfaces et les cartes ne peuvent pas être établies.</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>%1 (the hull of the penetrations)</source>
        <translation>%1 (l&apos;enveloppe des pénétrations)</translation>
    </message>
    <message>
        <source>%1 (boundary %2)</source>
        <translation>%1 (limite %2)</translation>
    </message>
    <message>
        <source>no layer reaches the threshold</source>
        <translation>aucune couche n&apos;atteint le seuil</translation>
    </message>
    <message>
        <source>%1 cm: %2 ha (%3 %) at or above the threshold</source>
        <translation>%1 cm : %2 ha (%3 %) au seuil ou au-dessus</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Most compacted layer</source>
        <translation>Couche la plus compactée</translation>
    </message>
    <message>
        <source>%1 ha (%2 %) of the field</source>
        <translation>%1 ha (%2 %) du champ</translation>
    </message>
    <message>
        <source>median top %1 cm, bottom %2 cm</source>
        <translation>haut médian %1 cm, bas %2 cm</translation>
    </message>
    <message>
        <source>Hardpan</source>
        <translation>Semelle de labour</translation>
    </message>
    <message>
        <source>Recommendation</source>
        <translation>Recommandation</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Prescription: the working depth of each zone</source>
        <translation>Préconisation : la profondeur de travail de chaque zone</translation>
    </message>
    <message>
        <source>no reading at all</source>
        <translation>aucune lecture</translation>
    </message>
    <message>
        <source>stopped above the target depth</source>
        <translation>arrêtée au-dessus de la profondeur visée</translation>
    </message>
    <message>
        <source>stopped on hard ground</source>
        <translation>arrêtée sur un sol dur</translation>
    </message>
    <message>
        <source>a reading far above its neighbours</source>
        <translation>une lecture bien au-dessus de ses voisines</translation>
    </message>
    <message>
        <source>stands out of its plot</source>
        <translation>se distingue de sa parcelle</translation>
    </message>
    <message>
        <source>no moisture reading</source>
        <translation>aucune mesure d&apos;humidité</translation>
    </message>
    <message>
        <source>no position</source>
        <translation>aucune position</translation>
    </message>
    <message>
        <source>outside the boundary</source>
        <translation>hors de la limite</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>Quality of the measurement</source>
        <translation>Qualité de la mesure</translation>
    </message>
    <message>
        <source>Penetrations planned</source>
        <translation>Pénétrations prévues</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>mesurées</translation>
    </message>
    <message>
        <source>analysed</source>
        <translation>analysées</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>écartées</translation>
    </message>
    <message>
        <source>Quality flags</source>
        <translation>Indicateurs de qualité</translation>
    </message>
    <message>
        <source>No penetration carries a flag.</source>
        <translation>Aucune pénétration ne porte d&apos;indicateur.</translation>
    </message>
    <message>
        <source>Left out, and why</source>
        <translation>Écartées, et pourquoi</translation>
    </message>
    <message>
        <source>No penetration was left out.</source>
        <translation>Aucune pénétration n&apos;a été écartée.</translation>
    </message>
    <message>
        <source>Soil moisture per plot</source>
        <translation>Humidité du sol par parcelle</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Lire les résultats</translation>
    </message>
    <message>
        <source>Cone index</source>
        <translation>Indice de cône</translation>
    </message>
    <message>
        <source>The cone index is the force it takes to push the cone into the soil, divided by the area of the cone&apos;s base, in megapascals (MPa). The higher it is, the harder it is for roots to grow through the soil; from about 2 MPa on, root growth is limited.</source>
        <translation>L&apos;indice de cône est la force qu&apos;il faut pour enfoncer le cône dans le sol, divisée par la surface de la base du cône, en mégapascals (MPa). Plus il est élevé, plus les racines ont de mal à traverser le sol ; à partir d&apos;environ 2 MPa, la croissance des racines est limitée.</translation>
    </message>
    <message>
        <source>Why moisture matters</source>
        <translation>Pourquoi l&apos;humidité compte</translation>
    </message>
    <message>
        <source>Dry soil is harder than wet soil: the same field reads higher after a dry spell and lower after rain. Compare fields and years measured at a similar moisture, or with the cone index corrected to one reference moisture.</source>
        <translation>Un sol sec est plus dur qu&apos;un sol humide : le même champ donne des valeurs plus élevées après une période sèche et plus basses après la pluie. Comparez des champs et des années mesurés à une humidité semblable, ou avec l&apos;indice de cône corrigé à une humidité de référence.</translation>
    </message>
    <message>
        <source>The classes</source>
        <translation>Les classes</translation>
    </message>
    <message>
        <source>The class of a plot is the share of its penetrations that reach the threshold at the class depth or less: none below 30 %, slight from 30 to 50 %, moderate above 50 up to 75 %, severe above 75 %.</source>
        <translation>La classe d&apos;une parcelle est la part de ses pénétrations qui atteignent le seuil à la profondeur de classe ou moins : aucune sous 30 %, légère de 30 à 50 %, modérée au-delà de 50 jusqu&apos;à 75 %, forte au-delà de 75 %.</translation>
    </message>
    <message>
        <source>The hardpan</source>
        <translation>La semelle de labour</translation>
    </message>
    <message>
        <source>A hardpan is a layer in which the cone index stays at or above the threshold. Its top and bottom are the depths where it begins and ends; loosening the soil just below the bottom breaks it, and ripping deeper than that moves soil for nothing.</source>
        <translation>Une semelle de labour est une couche où l&apos;indice de cône reste au seuil ou au-dessus. Son haut et son bas sont les profondeurs où elle commence et finit ; ameublir le sol juste sous le bas la brise, et décompacter plus profond remue du sol pour rien.</translation>
    </message>
    <message>
        <source>The maps</source>
        <translation>Les cartes</translation>
    </message>
    <message>
        <source>The colours between the points are interpolated from the nearest penetrations: the farther a place is from a penetration, the less certain its colour.</source>
        <translation>Les couleurs entre les points sont interpolées à partir des pénétrations les plus proches : plus un endroit est loin d&apos;une pénétration, moins sa couleur est sûre.</translation>
    </message>
    <message>
        <source>Report of %1</source>
        <translation>Rapport du %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>%1: %2 % of the penetrations reach the threshold; compaction %3</source>
        <translation>%1 : %2 % des pénétrations atteignent le seuil ; compaction %3</translation>
    </message>
</context>
<context>
    <name>ShownProject</name>
    <message>
        <source>switched off in the legend</source>
        <translation>désactivée dans la légende</translation>
    </message>
    <message>
        <source>Left out, switched off in the legend: %1.</source>
        <translation>Écartées, désactivées dans la légende : %1.</translation>
    </message>
    <message>
        <source>The project on screen is in no .pen file yet, so no exclusions file applies.</source>
        <translation>Le projet affiché n&apos;est encore dans aucun fichier .pen : aucun fichier d&apos;exclusions ne s&apos;applique.</translation>
    </message>
    <message>
        <source>Left out as listed in %1: %2.</source>
        <translation>Écartées selon %1 : %2.</translation>
    </message>
</context>
</TS>
