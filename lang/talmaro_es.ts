<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnalysisTexts</name>
    <message>
        <source>Soil analysis</source>
        <translation>Análisis del suelo</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Capa (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Penetración</translation>
    </message>
    <message>
        <source>Top (cm)</source>
        <translation>Techo (cm)</translation>
    </message>
    <message>
        <source>Bottom (cm)</source>
        <translation>Base (cm)</translation>
    </message>
    <message>
        <source>Thickness (cm)</source>
        <translation>Espesor (cm)</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Al fondo</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Tramos</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Peak at (cm)</source>
        <translation>Pico a (cm)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1 of %2 penetrations reach %3 at %4 cm or less: %5 %</source>
        <translation>%1 de %2 penetraciones alcanzan %3 a %4 cm o menos: %5 %</translation>
    </message>
    <message>
        <source>Compaction: %1</source>
        <translation>Compactación: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>slight</source>
        <translation>leve</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>moderada</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>severa</translation>
    </message>
    <message>
        <source>No cone index (cone area below 0.9 cm²): values in newtons; threshold, hardpan and class are not available.</source>
        <translation>Sin índice de cono (área del cono inferior a 0,9 cm²): valores en newtons; umbral, capa compactada y clase no disponibles.</translation>
    </message>
    <message>
        <source>Hardpan of each penetration (threshold %1)</source>
        <translation>Capa compactada de cada penetración (umbral %1)</translation>
    </message>
    <message>
        <source>Threshold %1: %2</source>
        <translation>Umbral %1: %2</translation>
    </message>
    <message>
        <source>a value of one&apos;s own</source>
        <translation>un valor propio</translation>
    </message>
    <message>
        <source>corrected to %1 % moisture, b = %2</source>
        <translation>corregido a %1 % de humedad, b = %2</translation>
    </message>
    <message>
        <source>b fitted on n = %1 pairs, within-layer R² = %2</source>
        <translation>b ajustado con n = %1 pares, R² dentro de las capas = %2</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Excluidas:</translation>
    </message>
    <message>
        <source>penetration %1: %2</source>
        <translation>penetración %1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 penetration reaches %3 at %4 cm or less: %5 %</source>
        <translation>%1 de %2 penetración alcanza %3 a %4 cm o menos: %5 %</translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>%1 against %2</source>
        <translation>%1 frente a %2</translation>
    </message>
    <message>
        <source>Mean ± SD (%1)</source>
        <translation>Media ± DE (%1)</translation>
    </message>
    <message>
        <source>Difference A − B (%1)</source>
        <translation>Diferencia A − B (%1)</translation>
    </message>
    <message>
        <source>Depth (cm)</source>
        <translation>Profundidad (cm)</translation>
    </message>
    <message>
        <source>p &lt; 0.05 (Welch&apos;s t-test)</source>
        <translation>p &lt; 0,05 (prueba t de Welch)</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Capa (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>The mean moistures lie more than 2 percentage points apart (A %1 %, B %2 %): cone index depends strongly on moisture.</source>
        <translation>Las humedades medias difieren en más de 2 puntos porcentuales (A %1 %, B %2 %): el índice de cono depende mucho de la humedad.</translation>
    </message>
    <message>
        <source>The penetrations compared were not all made with the same cone.</source>
        <translation>Las penetraciones comparadas no se hicieron todas con el mismo cono.</translation>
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
        <translation>Índice de cono %1 cm (%2)</translation>
    </message>
    <message>
        <source>Force %1 cm (%2)</source>
        <translation>Fuerza %1 cm (%2)</translation>
    </message>
    <message>
        <source>Top of the hardpan (cm)</source>
        <translation>Techo de la capa compactada (cm)</translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation>Pico (%1)</translation>
    </message>
    <message>
        <source>Compaction class of the plot</source>
        <translation>Clase de compactación de la parcela</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <translation>umbral %1</translation>
    </message>
    <message>
        <source>Penetrations without a position, not shown: %1.</source>
        <translation>Penetraciones sin posición, no mostradas: %1.</translation>
    </message>
    <message>
        <source>No surface: it needs at least three penetrations with a position and a value, not all in a line.</source>
        <translation>Sin superficie: hacen falta al menos tres penetraciones con posición y valor, no todas en línea.</translation>
    </message>
    <message>
        <source>UTM zone %1 (EPSG %2), grid north up; the arrow points to true north</source>
        <translation>Zona UTM %1 (EPSG %2), norte de cuadrícula arriba; la flecha indica el norte verdadero</translation>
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
        <translation>Zona UTM %1 (EPSG %2), norte de cuadrícula arriba</translation>
    </message>
    <message>
        <source>none within %1 cm</source>
        <translation>ninguna en %1 cm</translation>
    </message>
    <message>
        <source>Measured on %1</source>
        <translation>Medido el %1</translation>
    </message>
    <message>
        <source>Measured from %1 to %2</source>
        <translation>Medido del %1 al %2</translation>
    </message>
    <message>
        <source>moisture %1 % (%2 to %3 %)</source>
        <translation>humedad %1 % (%2 a %3 %)</translation>
    </message>
    <message>
        <source>Boundary: %1</source>
        <translation>Límite del campo: %1</translation>
    </message>
    <message>
        <source>penetrations outside it (hollow): %1</source>
        <translation>penetraciones fuera (huecas): %1</translation>
    </message>
</context>
<context>
    <name>GeoModule</name>
    <message>
        <source>%1: not found</source>
        <translation>%1: no encontrado</translation>
    </message>
    <message>
        <source>a module of another version of the program</source>
        <translation>un módulo de otra versión del programa</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>%1 was not written: its folder does not exist.</source>
        <translation>%1 no se ha escrito: su carpeta no existe.</translation>
    </message>
    <message>
        <source>%1 was not written: it is a folder.</source>
        <translation>%1 no se ha escrito: es una carpeta.</translation>
    </message>
    <message>
        <source>%1 was not written: it is not a regular file (a device, a pipe or a socket).</source>
        <translation>%1 no se ha escrito: no es un archivo normal (un dispositivo, una tubería o un socket).</translation>
    </message>
    <message>
        <source>%1 was not written: the file is read-only.</source>
        <translation>%1 no se ha escrito: el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>%1 was not written: there is no permission to write in its folder.</source>
        <translation>%1 no se ha escrito: no hay permiso para escribir en su carpeta.</translation>
    </message>
    <message>
        <source>%1 was not written: its content could not be made.</source>
        <translation>%1 no se ha escrito: no se pudo crear su contenido.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 no se ha escrito: %2.</translation>
    </message>
</context>
<context>
    <name>talmaro-cli</name>
    <message>
        <source>The port %1 (%2) is in use by another program, process %3; close it there first.</source>
        <translation>El puerto %1 (%2) está en uso por otro programa, proceso %3; ciérrelo allí primero.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of centimetres.</source>
        <translation>%1 necesita un número entero de centímetros.</translation>
    </message>
    <message>
        <source>--min-share needs a whole per cent from 0 to 100.</source>
        <translation>--min-share necesita un porcentaje entero de 0 a 100.</translation>
    </message>
    <message>
        <source>--min-depth must not be deeper than --max-depth.</source>
        <translation>--min-depth no debe ser más profundo que --max-depth.</translation>
    </message>
    <message>
        <source>--max-depth needs 1 to 100 cm.</source>
        <translation>--max-depth necesita de 1 a 100 cm.</translation>
    </message>
    <message>
        <source>--step needs 1 cm up to --max-depth.</source>
        <translation>--step necesita de 1 cm a --max-depth.</translation>
    </message>
    <message>
        <source>--margin must not be deeper than --max-depth.</source>
        <translation>--margin no debe ser más profundo que --max-depth.</translation>
    </message>
    <message>
        <source>--format: unknown format "%1" (use shp, isoxml, gpkg or geojson).</source>
        <translation>--format: formato desconocido "%1" (use shp, isoxml, gpkg o geojson).</translation>
    </message>
    <message>
        <source>--zones and --grid exclude each other.</source>
        <translation>--zones y --grid se excluyen.</translation>
    </message>
    <message>
        <source>--grid needs a cell size from 1 to 10000 metres.</source>
        <translation>--grid necesita un tamaño de celda de 1 a 10000 metros.</translation>
    </message>
    <message>
        <source>--zones needs a number of zones from 2 to 6.</source>
        <translation>--zones necesita un número de zonas de 2 a 6.</translation>
    </message>
    <message>
        <source>Field: %1 ha (the hull of the penetrations)</source>
        <translation>Campo: %1 ha (la envolvente de las penetraciones)</translation>
    </message>
    <message>
        <source>Field: %1 ha</source>
        <translation>Campo: %1 ha</translation>
    </message>
    <message>
        <source>Ripped: %1 ha; not ripped: %2 ha</source>
        <translation>Descompactado: %1 ha; sin descompactar: %2 ha</translation>
    </message>
    <message>
        <source>  at %1 cm: %2 ha</source>
        <translation>  a %1 cm: %2 ha</translation>
    </message>
    <message>
        <source>Mean depth over the ripped area: %1 cm</source>
        <translation>Profundidad media en la superficie descompactada: %1 cm</translation>
    </message>
    <message>
        <source>Soil moved: %1 m³ against %2 m³ ripping the whole field at %3 cm (%4 % saved)</source>
        <translation>Suelo removido: %1 m³ frente a %2 m³ descompactando todo el campo a %3 cm (%4 % ahorrado)</translation>
    </message>
    <message numerus="yes">
        <source>%1: a task of %n treatment zones written.</source>
        <translation>
            <numerusform>%1: escrita una tarea de %n zona de tratamiento.</numerusform>
            <numerusform>%1: escrita una tarea de %n zonas de tratamiento.</numerusform>
        </translation>
    </message>
    <message>
        <source>The penetrations make no management zones (too few with every variable, or none that varies): give --grid CELL.</source>
        <translation>Las penetraciones no dan zonas de manejo (muy pocas con todas las variables, o ninguna que varíe): indique --grid CELDA.</translation>
    </message>
    <message>
        <source>%1 gives no field boundary.</source>
        <translation>%1 no da ningún límite de campo.</translation>
    </message>
    <message>
        <source>No penetration has a position: there is no field to plan.</source>
        <translation>Ninguna penetración tiene posición: no hay campo que planificar.</translation>
    </message>
    <message>
        <source>The positions could not be projected into their UTM zone.</source>
        <translation>No se pudieron proyectar las posiciones en su zona UTM.</translation>
    </message>
    <message>
        <source>The penetrations span no area (fewer than three places, or all on a line): give --boundary.</source>
        <translation>Las penetraciones no abarcan superficie (menos de tres lugares, o todos en línea): indique --boundary.</translation>
    </message>
    <message>
        <source>Left out by the exclusions or the quality flags: %1.</source>
        <translation>Omitidas por las exclusiones o los indicadores de calidad: %1.</translation>
    </message>
    <message>
        <source>Left out for want of a position: %1.</source>
        <translation>Omitidas por falta de posición: %1.</translation>
    </message>
    <message>
        <source>The zones' polygons could not be made: %1.</source>
        <translation>No se pudieron construir los polígonos de las zonas: %1.</translation>
    </message>
    <message>
        <source>The plan has %1 polygons; terminals read at most %2: choose fewer zones or larger cells. Nothing was written.</source>
        <translation>El plan tiene %1 polígonos; los terminales leen como máximo %2: elija menos zonas o celdas más grandes. No se escribió nada.</translation>
    </message>
    <message>
        <source>Warning: the name of %1 is longer than 8 characters; many terminals read only 8.3 names.</source>
        <translation>Aviso: el nombre de %1 tiene más de 8 caracteres; muchos terminales solo leen nombres 8.3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n zones written.</source>
        <translation>
            <numerusform>%1: %n zona escrita.</numerusform>
            <numerusform>%1: %n zonas escritas.</numerusform>
        </translation>
    </message>
    <message>
        <source>--layers: item %1 is not a layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation>--layers: el elemento %1 no es una capa &quot;superior-inferior&quot; en centímetros enteros.</translation>
    </message>
    <message>
        <source>--layers: no layer given.</source>
        <translation>--layers: no se indicó ninguna capa.</translation>
    </message>
    <message>
        <source>--layers: layer %1 lies outside 0 to 80 cm.</source>
        <translation>--layers: la capa %1 queda fuera de 0 a 80 cm.</translation>
    </message>
    <message>
        <source>--layers: layer %1 has no depth (its top must lie above its bottom).</source>
        <translation>--layers: la capa %1 no tiene espesor (su parte superior debe estar por encima de la inferior).</translation>
    </message>
    <message>
        <source>--layers: layer %1 comes after %2 but lies above it (give the layers from the top down).</source>
        <translation>--layers: la capa %1 va después de %2 pero está por encima (indique las capas de arriba hacia abajo).</translation>
    </message>
    <message>
        <source>--layers: layer %1 overlaps layer %2.</source>
        <translation>--layers: la capa %1 se solapa con la capa %2.</translation>
    </message>
    <message>
        <source>--off needs penetration numbers from 1, separated by commas (as the legend counts them).</source>
        <translation>--off necesita números de penetración desde 1, separados por comas (como los cuenta la leyenda).</translation>
    </message>
    <message>
        <source>--unit: unknown unit &quot;%1&quot; (use MPa, kPa, psi or N).</source>
        <translation>--unit: unidad desconocida &quot;%1&quot; (use MPa, kPa, psi o N).</translation>
    </message>
    <message>
        <source>--threshold needs a number above 0, with &quot;.&quot; as decimal sign (given: %1).</source>
        <translation>--threshold necesita un número mayor que 0, con &quot;.&quot; como separador decimal (indicado: %1).</translation>
    </message>
    <message>
        <source>--class-depth needs a whole number of cm from 0 to 80.</source>
        <translation>--class-depth necesita un número entero de cm de 0 a 80.</translation>
    </message>
    <message>
        <source>--table needs layers, hardpan or plots.</source>
        <translation>--table necesita layers, hardpan o plots.</translation>
    </message>
    <message>
        <source>--format needs csv or json.</source>
        <translation>--format necesita csv o json.</translation>
    </message>
    <message>
        <source>The file has plots 1 to %1; there is no plot %2.</source>
        <translation>El archivo tiene las parcelas 1 a %1; no hay parcela %2.</translation>
    </message>
    <message>
        <source>This project has no cone index (its cone area is below 0.9 cm²): it can only be analysed in newtons, without threshold, hardpan and class. Use --unit N.</source>
        <translation>Este proyecto no tiene índice de cono (área del cono inferior a 0,9 cm²): solo puede analizarse en newtons, sin umbral, capa compactada ni clase. Use --unit N.</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; defaults are used where they were.</source>
        <translation>Los ajustes del análisis (%1) estaban dañados; se usan los valores por defecto donde lo estaban.</translation>
    </message>
    <message>
        <source>%1 needs FILE.pen:PLOTS, the plots as &quot;2,3,5-7&quot; or &quot;all&quot; (given: %2).</source>
        <translation>%1 necesita ARCHIVO.pen:PARCELAS, las parcelas como &quot;2,3,5-7&quot; o &quot;all&quot; (indicado: %2).</translation>
    </message>
    <message>
        <source>--table needs depths or layers.</source>
        <translation>--table necesita depths o layers.</translation>
    </message>
    <message>
        <source>--plot needs a file ending in .png, .pdf or .svg.</source>
        <translation>--plot necesita un archivo terminado en .png, .pdf o .svg.</translation>
    </message>
    <message>
        <source>%1 has plots 1 to %2; there is no plot %3.</source>
        <translation>%1 tiene las parcelas 1 a %2; no hay parcela %3.</translation>
    </message>
    <message>
        <source>Warning: the mean moistures of the groups lie more than 2 percentage points apart (A %1 %, B %2 %); cone index depends strongly on moisture.</source>
        <translation>Aviso: las humedades medias de los grupos difieren en más de 2 puntos porcentuales (A %1 %, B %2 %); el índice de cono depende mucho de la humedad.</translation>
    </message>
    <message>
        <source>Warning: the penetrations compared were not all made with the same cone.</source>
        <translation>Aviso: las penetraciones comparadas no se hicieron todas con el mismo cono.</translation>
    </message>
    <message>
        <source>compare needs both groups: --a FILE.pen:PLOTS and --b FILE.pen:PLOTS.</source>
        <translation>compare necesita los dos grupos: --a ARCHIVO.pen:PARCELAS y --b ARCHIVO.pen:PARCELAS.</translation>
    </message>
    <message>
        <source>Group %1 holds no penetration.</source>
        <translation>El grupo %1 no contiene ninguna penetración.</translation>
    </message>
    <message>
        <source>Projects without cone index (cone area below 0.9 cm²) are compared in newtons, and only with each other: the groups mix them with projects in cone index.</source>
        <translation>Los proyectos sin índice de cono (área del cono inferior a 0,9 cm²) se comparan en newtons, y solo entre sí: los grupos los mezclan con proyectos en índice de cono.</translation>
    </message>
    <message>
        <source>--format: unknown format &quot;%1&quot; (use GPKG, GeoJSON, KML, &quot;ESRI Shapefile&quot;, CSV or PostgreSQL).</source>
        <translation>--format: formato desconocido &quot;%1&quot; (use GPKG, GeoJSON, KML, &quot;ESRI Shapefile&quot;, CSV o PostgreSQL).</translation>
    </message>
    <message>
        <source>The format of %1 is not known from its name (.gpkg, .geojson, .kml, .shp, .csv or PG:...): give --format.</source>
        <translation>El nombre de %1 no indica su formato (.gpkg, .geojson, .kml, .shp, .csv o PG:...): indique --format.</translation>
    </message>
    <message>
        <source>--what needs penetrations or plots.</source>
        <translation>--what necesita penetrations o plots.</translation>
    </message>
    <message>
        <source>--overwrite and --append exclude each other.</source>
        <translation>--overwrite y --append se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--append works with GeoPackage and PostgreSQL only.</source>
        <translation>--append solo funciona con GeoPackage y PostgreSQL.</translation>
    </message>
    <message>
        <source>%1 exists: give --overwrite to replace it (or --append to add to a GeoPackage or database).</source>
        <translation>%1 existe: indique --overwrite para reemplazarlo (o --append para añadir a un GeoPackage o a una base de datos).</translation>
    </message>
    <message>
        <source>%1 holds measurements that %2 holds already, from %3 (the same serial number, date and readings): nothing was written.</source>
        <translation>%1 contiene mediciones que %2 ya contiene, de %3 (mismo número de serie, fecha y lecturas): no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 is being written by another export, which did not finish within a minute: nothing was written. Try again when it is done.</source>
        <translation>Otra exportación está escribiendo %1 y no terminó en un minuto: no se escribió nada. Inténtelo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>The table penetrations in %1 has no primary key on id, and it cannot be added (the same id twice?): nothing was written. Make the ids unique, then run: ALTER TABLE penetrations DROP CONSTRAINT penetrations_pkey, ADD PRIMARY KEY (id)</source>
        <translation>La tabla penetrations de %1 no tiene clave primaria en id y no se puede añadir (¿el mismo id dos veces?): no se escribió nada. Haga únicos los ids y ejecute: ALTER TABLE penetrations DROP CONSTRAINT penetrations_pkey, ADD PRIMARY KEY (id)</translation>
    </message>
    <message>
        <source>GDAL has no driver for the format of %1.</source>
        <translation>GDAL no tiene controlador para el formato de %1.</translation>
    </message>
    <message>
        <source>%1 could not be created or opened: nothing was written.</source>
        <translation>No se pudo crear ni abrir %1: no se escribió nada.</translation>
    </message>
    <message>
        <source>Writing %1 failed: nothing was written.</source>
        <translation>Falló la escritura de %1: no se escribió nada.</translation>
    </message>
    <message>
        <source>Written without a point, for want of a position: %1.</source>
        <translation>Escritas sin punto, por falta de posición: %1.</translation>
    </message>
    <message>
        <source>Left out for want of a position: %1 (the format holds no feature without a point).</source>
        <translation>Omitidas por falta de posición: %1 (el formato no admite entidades sin punto).</translation>
    </message>
    <message>
        <source>--quantity needs ci, hardpan, peak or class.</source>
        <translation>--quantity necesita ci, hardpan, peak o class.</translation>
    </message>
    <message>
        <source>--layer needs one layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation>--layer necesita una capa &quot;superior-inferior&quot; en centímetros enteros.</translation>
    </message>
    <message>
        <source>--power needs a number above 0, with &quot;.&quot; as decimal sign.</source>
        <translation>--power necesita un número mayor que 0, con &quot;.&quot; como separador decimal.</translation>
    </message>
    <message>
        <source>--cell needs a cell size in metres above 0, with &quot;.&quot; as decimal sign.</source>
        <translation>--cell necesita un tamaño de celda en metros mayor que 0, con &quot;.&quot; como separador decimal.</translation>
    </message>
    <message>
        <source>--layer: %1 is not one of the analysis layers (%2).</source>
        <translation>--layer: %1 no es una de las capas del análisis (%2).</translation>
    </message>
    <message>
        <source>No penetration of this file (of those switched on) has a position: there is no map to draw.</source>
        <translation>Ninguna penetración de este archivo (de las activadas) tiene posición: no hay mapa que dibujar.</translation>
    </message>
    <message>
        <source>The positions could not be projected (GDAL does not know the UTM zone; is the PROJ database installed?).</source>
        <translation>No se pudieron proyectar las posiciones (GDAL no conoce la zona UTM; ¿está instalada la base de datos de PROJ?).</translation>
    </message>
    <message>
        <source>Penetrations without a position, left out: %1.</source>
        <translation>Penetraciones sin posición, omitidas: %1.</translation>
    </message>
    <message>
        <source>No surface: it needs at least three penetrations with a position and a value, not all in a line.</source>
        <translation>Sin superficie: hacen falta al menos tres penetraciones con posición y valor, no todas en línea.</translation>
    </message>
    <message>
        <source>No penetration with a position has a value of this quantity: there is nothing to interpolate.</source>
        <translation>Ninguna penetración con posición tiene un valor de esta magnitud: no hay nada que interpolar.</translation>
    </message>
    <message>
        <source>--cell %1 makes too many cells (more than %2): choose larger cells.</source>
        <translation>--cell %1 da demasiadas celdas (más de %2): elija celdas más grandes.</translation>
    </message>
    <message>
        <source>%1 could not be written. %2</source>
        <translation>No se pudo escribir %1. %2</translation>
    </message>
    <message>
        <source>The output file must end in .csv or .xlsx (given: %1).</source>
        <translation>El archivo de salida debe terminar en .csv o .xlsx (indicado: %1).</translation>
    </message>
    <message>
        <source>%1 is an input file; it cannot be the output too.</source>
        <translation>%1 es un archivo de entrada; no puede ser también la salida.</translation>
    </message>
    <message>
        <source>--table needs wide or long.</source>
        <translation>--table necesita wide o long.</translation>
    </message>
    <message>
        <source>--dialect needs comma or semicolon.</source>
        <translation>--dialect necesita comma o semicolon.</translation>
    </message>
    <message>
        <source>%1 was not written: its folder does not exist.</source>
        <translation>No se escribió %1: su carpeta no existe.</translation>
    </message>
    <message>
        <source>%1 was not written: there is no permission to write in its folder.</source>
        <translation>No se escribió %1: no hay permiso para escribir en su carpeta.</translation>
    </message>
    <message>
        <source>%1 was not written: the disk refused it (full, or removed).</source>
        <translation>No se escribió %1: el disco lo rechazó (lleno o retirado).</translation>
    </message>
    <message>
        <source>%1 exists already; add --overwrite to replace it.</source>
        <translation>%1 ya existe; añada --overwrite para reemplazarlo.</translation>
    </message>
    <message>
        <source>Unknown option %1 for %2 (talmaro-cli %2 --help lists its options).</source>
        <translation>Opción desconocida %1 para %2 (talmaro-cli %2 --help lista sus opciones).</translation>
    </message>
    <message>
        <source>Option %1 is given twice; give it once.</source>
        <translation>La opción %1 se ha dado dos veces; dela una sola vez.</translation>
    </message>
    <message>
        <source>Option %1 needs a value.</source>
        <translation>La opción %1 necesita un valor.</translation>
    </message>
    <message>
        <source>Option %1 takes no value (given: %2).</source>
        <translation>La opción %1 no lleva valor (dado: %2).</translation>
    </message>
    <message>
        <source>Option %1 needs a whole number from %2 to %3 (given: %4).</source>
        <translation>La opción %1 necesita un número entero de %2 a %3 (dado: %4).</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The boundary %1 cannot be read as GIS data.</source>
        <translation>El límite %1 no se puede leer como datos SIG.</translation>
    </message>
    <message>
        <source>The boundary %1 has no layer %2.</source>
        <translation>El límite %1 no tiene la capa %2.</translation>
    </message>
    <message>
        <source>The boundary %1 holds no polygon: a field boundary needs one.</source>
        <translation>El límite %1 no contiene ningún polígono: un límite de campo necesita uno.</translation>
    </message>
    <message>
        <source>The boundary %1 cannot be transformed into UTM (EPSG %2).</source>
        <translation>El límite %1 no se puede transformar a UTM (EPSG %2).</translation>
    </message>
    <message>
        <source>The boundary %1 does not overlap the penetrations: none lies inside it.</source>
        <translation>El límite %1 no se solapa con las penetraciones: ninguna está dentro.</translation>
    </message>
    <message>
        <source>Penetrations outside the boundary: %1.</source>
        <translation>Penetraciones fuera del límite: %1.</translation>
    </message>
    <message>
        <source>Boundary: %1.</source>
        <translation>Límite: %1.</translation>
    </message>
    <message>
        <source>--zones needs a whole number of zones from 2 to 6.</source>
        <translation>--zones necesita un número entero de zonas de 2 a 6.</translation>
    </message>
    <message>
        <source>--min-zone-ha needs an area in hectares of 0 or more, with &quot;.&quot; as decimal sign.</source>
        <translation>--min-zone-ha necesita una superficie en hectáreas de 0 o más, con &quot;.&quot; como separador decimal.</translation>
    </message>
    <message>
        <source>The format of %1 is not known from its name: the zones are written as .gpkg, .shp, .geojson or .csv.</source>
        <translation>El formato de %1 no se deduce de su nombre: las zonas se escriben como .gpkg, .shp, .geojson o .csv.</translation>
    </message>
    <message>
        <source>Left out by the analysis (exclusions, flags): %1.</source>
        <translation>Descartadas por el análisis (exclusiones, indicadores): %1.</translation>
    </message>
    <message>
        <source>%1 is the same in every penetration: it is not used for the zones.</source>
        <translation>%1 es igual en todas las penetraciones: no se usa para las zonas.</translation>
    </message>
    <message>
        <source>Every variable is the same in every penetration: there are no zones to find.</source>
        <translation>Cada variable es igual en todas las penetraciones: no hay zonas que encontrar.</translation>
    </message>
    <message>
        <source>The penetrations with a position do not span an area: there is no field to divide into zones.</source>
        <translation>Las penetraciones con posición no abarcan una superficie: no hay campo que dividir en zonas.</translation>
    </message>
    <message>
        <source>--cell makes too many cells for this field: choose larger cells.</source>
        <translation>--cell da demasiadas celdas para este campo: elija celdas más grandes.</translation>
    </message>
    <message>
        <source>Penetrations without a position (in the zones, not on the map): %1.</source>
        <translation>Penetraciones sin posición (en las zonas, no en el mapa): %1.</translation>
    </message>
    <message>
        <source>The GDAL module could not be loaded.</source>
        <translation>No se pudo cargar el módulo GDAL.</translation>
    </message>
    <message>
        <source>%1 exists: give --overwrite to replace it.</source>
        <translation>%1 ya existe: indique --overwrite para reemplazarlo.</translation>
    </message>
    <message>
        <source>%1: %2 zones of %3 penetrations written.</source>
        <translation>%1: %2 zonas de %3 penetraciones escritas.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <source>%1 (in N for the files without cone index)</source>
        <translation>%1 (en N para los archivos sin índice de cono)</translation>
    </message>
    <message>
        <source>No such folder: %1</source>
        <translation>No existe la carpeta: %1</translation>
    </message>
    <message>
        <source>Unknown verb: %1</source>
        <translation>Verbo desconocido: %1</translation>
    </message>
    <message>
        <source>--port needs a port number 1 to %1.</source>
        <translation>--port necesita un número de puerto de 1 a %1.</translation>
    </message>
    <message>
        <source>The plan has no projects; nothing was sent.</source>
        <translation>El plan no tiene proyectos; no se envió nada.</translation>
    </message>
    <message>
        <source>--plot needs a plot number.</source>
        <translation>--plot necesita un número de parcela.</translation>
    </message>
    <message>
        <source>--off needs penetrations 1 to %1, separated by commas.</source>
        <translation>--off necesita penetraciones de 1 a %1, separadas por comas.</translation>
    </message>
    <message>
        <source>%1 was not written: it is a folder.</source>
        <translation>%1 no se ha escrito: es una carpeta.</translation>
    </message>
    <message>
        <source>%1 was not written: it is not a regular file (a device, a pipe or a socket).</source>
        <translation>%1 no se ha escrito: no es un archivo normal (un dispositivo, una tubería o un socket).</translation>
    </message>
    <message>
        <source>%1 was not written: the file is read-only.</source>
        <translation>%1 no se ha escrito: el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>%1 was not written: its content could not be made.</source>
        <translation>%1 no se ha escrito: no se pudo crear su contenido.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 no se ha escrito: %2.</translation>
    </message>
    <message>
        <source>The file has more than %1 penetrations, more than the program reads from one file.</source>
        <translation>El archivo tiene más de %1 penetraciones, más de las que el programa lee de un archivo.</translation>
    </message>
    <message>
        <source>%1 was not written: the %2 table has %3 rows, more than a spreadsheet sheet holds (1048575). Write it as CSV, which holds any number of rows, or write the wide table (one row per penetration).</source>
        <translation>%1 no se ha escrito: la tabla %2 tiene %3 filas, más de las que cabe en una hoja de cálculo (1048575). Escríbala como CSV, que admite cualquier número de filas, o escriba la tabla ancha (una fila por penetración).</translation>
    </message>
    <message>
        <source>%1 is given twice: each file can go into the output once.</source>
        <translation>%1 se ha indicado dos veces: cada archivo solo puede ir una vez a la salida.</translation>
    </message>
    <message>
        <source>Give either --threshold or --threshold-preset, not both.</source>
        <translation>Indique --threshold o --threshold-preset, no ambos.</translation>
    </message>
    <message>
        <source>--threshold-preset: unknown preset &quot;%1&quot; (use %2).</source>
        <translation>--threshold-preset: valor predefinido desconocido &quot;%1&quot; (use %2).</translation>
    </message>
    <message>
        <source>--min-thickness needs a whole number of cm from 1 to 81.</source>
        <translation>--min-thickness necesita un número entero de cm de 1 a 81.</translation>
    </message>
    <message>
        <source>--exclude: unknown flag &quot;%1&quot; (use empty, short, refusal, spike, outlier, no_moisture, no_position, outside).</source>
        <translation>--exclude: indicador desconocido &quot;%1&quot; (use empty, short, refusal, spike, outlier, no_moisture, no_position, outside).</translation>
    </message>
    <message>
        <source>--moisture-ref needs a moisture in % by volume above 0 and up to 100, with &quot;.&quot; as decimal sign.</source>
        <translation>--moisture-ref necesita una humedad en % en volumen mayor que 0 y hasta 100, con &quot;.&quot; como separador decimal.</translation>
    </message>
    <message>
        <source>--moisture-exponent needs a number (negative: wetter soil is softer, e.g. -1.5) or fit.</source>
        <translation>--moisture-exponent necesita un número (negativo: el suelo más húmedo es más blando, p. ej. -1.5) o fit.</translation>
    </message>
    <message>
        <source>--moisture-exponent needs --moisture-ref PERCENT.</source>
        <translation>--moisture-exponent necesita --moisture-ref PORCENTAJE.</translation>
    </message>
    <message>
        <source>The moisture exponent cannot be fitted: the moisture does not vary between the penetrations. Give it with --moisture-exponent.</source>
        <translation>El exponente de humedad no se puede ajustar: la humedad no varía entre las penetraciones. Indíquelo con --moisture-exponent.</translation>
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
        <translation>Corregido a %1 % de humedad, b = %2.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b fitted on each file.</source>
        <translation>Corregido a %1 % de humedad, b ajustado en cada archivo.</translation>
    </message>
    <message>
        <source>%1: b = %2 fitted (n = %3, within-layer R² = %4).</source>
        <translation>%1: b = %2 ajustado (n = %3, R² dentro de las capas = %4).</translation>
    </message>
    <message>
        <source>--paper needs a4 or letter.</source>
        <translation>--paper necesita a4 o letter.</translation>
    </message>
    <message>
        <source>%1: the field report written.</source>
        <translation>%1: informe de campo escrito.</translation>
    </message>
    <message numerus="yes">
        <source>Left out for want of a value in every layer: %n penetrations.</source>
        <translation>
            <numerusform>Descartada por falta de un valor en cada capa: %n penetración.</numerusform>
            <numerusform>Descartadas por falta de un valor en cada capa: %n penetraciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations are too few: %1 zones need at least %2.</source>
        <translation>
            <numerusform>%n penetración es muy poco: %1 zonas necesitan al menos %2.</numerusform>
            <numerusform>%n penetraciones son muy pocas: %1 zonas necesitan al menos %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--off: the plots of this file have %n penetrations; there is no penetration %1.</source>
        <translation>
            <numerusform>--off: las parcelas de este archivo tienen %n penetración; no hay penetración %1.</numerusform>
            <numerusform>--off: las parcelas de este archivo tienen %n penetraciones; no hay penetración %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The moisture exponent cannot be fitted on %n pairs of moisture and layer cone index: it needs at least %1. Give it with --moisture-exponent.</source>
        <translation>
            <numerusform>El exponente de humedad no se puede ajustar con %n par de humedad e índice de cono por capa: se necesitan al menos %1. Indíquelo con --moisture-exponent.</numerusform>
            <numerusform>El exponente de humedad no se puede ajustar con %n pares de humedad e índice de cono por capa: se necesitan al menos %1. Indíquelo con --moisture-exponent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %n files; values in %1.</source>
        <translation>
            <numerusform>De %n archivo; valores en %1.</numerusform>
            <numerusform>De %n archivos; valores en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;wide&quot;: %n penetrations</source>
        <translation>
            <numerusform>Hoja &quot;wide&quot;: %n penetración</numerusform>
            <numerusform>Hoja &quot;wide&quot;: %n penetraciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;long&quot;: %n readings</source>
        <translation>
            <numerusform>Hoja &quot;long&quot;: %n lectura</numerusform>
            <numerusform>Hoja &quot;long&quot;: %n lecturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheet &quot;layers&quot;: %n layers</source>
        <translation>
            <numerusform>Hoja &quot;layers&quot;: %n capa</numerusform>
            <numerusform>Hoja &quot;layers&quot;: %n capas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long table: %n readings.</source>
        <translation>
            <numerusform>Tabla larga: %n lectura.</numerusform>
            <numerusform>Tabla larga: %n lecturas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wide table: %n penetrations.</source>
        <translation>
            <numerusform>Tabla ancha: %n penetración.</numerusform>
            <numerusform>Tabla ancha: %n penetraciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations</source>
        <translation>
            <numerusform>%n penetración</numerusform>
            <numerusform>%n penetraciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plots</source>
        <translation>
            <numerusform>%n parcela</numerusform>
            <numerusform>%n parcelas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n lectura</numerusform>
            <numerusform>%n lecturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations written to %1.</source>
        <translation>
            <numerusform>%n penetración escrita en %1.</numerusform>
            <numerusform>%n penetraciones escritas en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plots written to %1.</source>
        <translation>
            <numerusform>%n parcela escrita en %1.</numerusform>
            <numerusform>%n parcelas escritas en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3 written to %4.</source>
        <translation>%1, %2 y %3 escritos en %4.</translation>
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
        <translation>Análisis del suelo</translation>
    </message>
    <message>
        <source>Top (cm)</source>
        <translation>Superior (cm)</translation>
    </message>
    <message>
        <source>Bottom (cm)</source>
        <translation>Inferior (cm)</translation>
    </message>
    <message>
        <source>Add layer</source>
        <translation>Añadir capa</translation>
    </message>
    <message>
        <source>Remove layer</source>
        <translation>Quitar capa</translation>
    </message>
    <message>
        <source>Default layers</source>
        <translation>Capas por defecto</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Class depth</source>
        <translation>Profundidad de clasificación</translation>
    </message>
    <message>
        <source>Unit of the results</source>
        <translation>Unidad de los resultados</translation>
    </message>
    <message>
        <source>Layer %1: top and bottom must be whole numbers of cm.</source>
        <translation>Capa %1: superior e inferior deben ser números enteros de cm.</translation>
    </message>
    <message>
        <source>Give at least one layer.</source>
        <translation>Indique al menos una capa.</translation>
    </message>
    <message>
        <source>Layer %1 lies outside 0 to 80 cm.</source>
        <translation>La capa %1 queda fuera de 0 a 80 cm.</translation>
    </message>
    <message>
        <source>Layer %1 has no depth: its top must lie above its bottom.</source>
        <translation>La capa %1 no tiene espesor: su parte superior debe estar por encima de la inferior.</translation>
    </message>
    <message>
        <source>Layer %1 lies above the layer before it: give the layers from the top down.</source>
        <translation>La capa %1 está por encima de la capa anterior: indique las capas de arriba hacia abajo.</translation>
    </message>
    <message>
        <source>Layer %1 overlaps the layer before it.</source>
        <translation>La capa %1 se solapa con la capa anterior.</translation>
    </message>
    <message>
        <source>The threshold must be a number above 0.</source>
        <translation>El umbral debe ser un número mayor que 0.</translation>
    </message>
    <message>
        <source>Value of my own</source>
        <translation>Valor propio</translation>
    </message>
    <message>
        <source>Root growth limited, 2.0 MPa</source>
        <translation>Crecimiento radicular limitado, 2,0 MPa</translation>
    </message>
    <message>
        <source>300 psi (2.07 MPa)</source>
        <translation>300 psi (2,07 MPa)</translation>
    </message>
    <message>
        <source>Root growth severely limited, 2.5 MPa</source>
        <translation>Crecimiento radicular muy limitado, 2,5 MPa</translation>
    </message>
    <message>
        <source>Forest and turf, 3.0 MPa</source>
        <translation>Bosque y césped, 3,0 MPa</translation>
    </message>
    <message>
        <source>Correct to a moisture of</source>
        <translation>Corregir a una humedad de</translation>
    </message>
    <message>
        <source>fit b on the project</source>
        <translation>ajustar b al proyecto</translation>
    </message>
    <message>
        <source>b =</source>
        <translation>b =</translation>
    </message>
    <message>
        <source>Thinnest hardpan</source>
        <translation>Capa compactada más delgada</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>The moisture exponent b must be a number (negative: wetter soil is softer, e.g. -1.5).</source>
        <translation>El exponente de humedad b debe ser un número (negativo: el suelo más húmedo es más blando, p. ej. -1,5).</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::AnalysisMenus</name>
    <message>
        <source>Analysis...</source>
        <translation>Análisis...</translation>
    </message>
    <message>
        <source>Layers...</source>
        <translation>Capas...</translation>
    </message>
    <message>
        <source>Threshold line</source>
        <translation>Línea de umbral</translation>
    </message>
    <message>
        <source>Hardpan band</source>
        <translation>Banda de capa compactada</translation>
    </message>
    <message>
        <source>Soil analysis</source>
        <translation>Análisis del suelo</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; the defaults are used where they were.</source>
        <translation>Los ajustes del análisis (%1) estaban dañados; se usan los valores por defecto donde lo estaban.</translation>
    </message>
    <message>
        <source>Quality...</source>
        <translation>Calidad...</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ComPortDialog</name>
    <message>
        <source>Check...</source>
        <translation>Comprobar...</translation>
    </message>
    <message>
        <source>List the serial devices, whether you may open them, and ask the logger on the selected port for its identity</source>
        <translation>Listar los dispositivos serie, comprobar si puede abrirlos y pedir su identidad al registrador del puerto elegido</translation>
    </message>
    <message>
        <source>Serial port check</source>
        <translation>Comprobación del puerto serie</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::CompareDialog</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Group A:</source>
        <translation>Grupo A:</translation>
    </message>
    <message>
        <source>Group B:</source>
        <translation>Grupo B:</translation>
    </message>
    <message>
        <source>Add .pen file...</source>
        <translation>Añadir archivo .pen...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is no .pen file that can be read.</source>
        <translation>%1 no es un archivo .pen legible.</translation>
    </message>
    <message>
        <source>Add .pen files</source>
        <translation>Añadir archivos .pen</translation>
    </message>
    <message>
        <source>Penetration data (*.pen)</source>
        <translation>Datos de penetración (*.pen)</translation>
    </message>
    <message>
        <source>Add a .pen file, then tick the plots of group A and of group B.</source>
        <translation>Añada un archivo .pen y marque las parcelas del grupo A y del grupo B.</translation>
    </message>
    <message>
        <source>Tick the plots of group A and of group B.</source>
        <translation>Marque las parcelas del grupo A y del grupo B.</translation>
    </message>
    <message>
        <source>Save the comparison</source>
        <translation>Guardar la comparación</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</source>
        <translation>Imagen PNG (*.png);;Documento PDF (*.pdf);;Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>No se pudo imprimir la comparación.</translation>
    </message>
    <message>
        <source>%1 %2 (%3 of %4)</source>
        <translation>%1 %2 (%3 de %4)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::CompareMenus</name>
    <message>
        <source>Compare...</source>
        <translation>Comparar...</translation>
    </message>
    <message>
        <source>%1 (on screen)</source>
        <translation>%1 (en pantalla)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::DesktopApp</name>
    <message>
        <source>Some lines of %1 could not be read (%2); their settings are back at their defaults.</source>
        <translation>Algunas líneas de %1 no se pudieron leer (%2); sus ajustes vuelven a los valores por defecto.</translation>
    </message>
    <message>
        <source>No project was saved. The downloaded data stay in the program; you will be asked again before they are replaced or the program ends.</source>
        <translation>No se guardó ningún proyecto. Los datos leídos quedan en el programa; se volverá a preguntar antes de reemplazarlos o de cerrar el programa.</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapCanvas</name>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>Plot %1 (%2), penetration %3: %4</source>
        <translation>Parcela %1 (%2), penetración %3: %4</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapMenu</name>
    <message>
        <source>Field map</source>
        <translation>Mapa del campo</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>No se pudieron leer los datos medidos.</translation>
    </message>
    <message>
        <source>The map needs the GDAL module of the program, which could not be loaded:</source>
        <translation>El mapa necesita el módulo GDAL del programa, que no se pudo cargar:</translation>
    </message>
    <message>
        <source>Field map...</source>
        <translation>Mapa del campo...</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldMapWindow</name>
    <message>
        <source>Field map</source>
        <translation>Mapa del campo</translation>
    </message>
    <message>
        <source>Cone index of a layer</source>
        <translation>Índice de cono de una capa</translation>
    </message>
    <message>
        <source>Top of the hardpan</source>
        <translation>Techo de la capa compactada</translation>
    </message>
    <message>
        <source>Peak cone index</source>
        <translation>Pico de índice de cono</translation>
    </message>
    <message>
        <source>Compaction class of the plot</source>
        <translation>Clase de compactación de la parcela</translation>
    </message>
    <message>
        <source>Interpolated surface</source>
        <translation>Superficie interpolada</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>The map could not be printed.</source>
        <translation>No se pudo imprimir el mapa.</translation>
    </message>
    <message>
        <source>Save the field map</source>
        <translation>Guardar el mapa del campo</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)</source>
        <translation>Imagen PNG (*.png);;Documento PDF (*.pdf);;Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Límite del campo</translation>
    </message>
    <message>
        <source>Field boundaries (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;All files (*)</source>
        <translation>Límites del campo (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Boundary...</source>
        <translation>Límite...</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Field (ha)</source>
        <translation>Campo (ha)</translation>
    </message>
    <message>
        <source>At or above (ha)</source>
        <translation>En o sobre el umbral (ha)</translation>
    </message>
    <message>
        <source>At or above (%)</source>
        <translation>En o sobre el umbral (%)</translation>
    </message>
    <message>
        <source>Hardpan top (cm)</source>
        <translation>Techo de la capa compactada (cm)</translation>
    </message>
    <message>
        <source>Hardpan bottom (cm)</source>
        <translation>Base de la capa compactada (cm)</translation>
    </message>
    <message>
        <source>Hardpan within %1 cm</source>
        <translation>Capa compactada en %1 cm</translation>
    </message>
    <message>
        <source>Hectares at or above the threshold of %1 %2 (the hardpan: where at least half the penetrations have one within %3 cm), field: %4.</source>
        <translation>Hectáreas en o sobre el umbral de %1 %2 (capa compactada: donde al menos la mitad de las penetraciones tienen una en %3 cm), campo: %4.</translation>
    </message>
    <message>
        <source>the hull of the penetrations</source>
        <translation>la envolvente de las penetraciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Exportar capas SIG</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::MainWindow</name>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::QualityScreen</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>short</source>
        <translation>corta</translation>
    </message>
    <message>
        <source>refusal</source>
        <translation>rechazo</translation>
    </message>
    <message>
        <source>spike</source>
        <translation>pico</translation>
    </message>
    <message>
        <source>outlier</source>
        <translation>valor atípico</translation>
    </message>
    <message>
        <source>no moisture</source>
        <translation>sin humedad</translation>
    </message>
    <message>
        <source>no position</source>
        <translation>sin posición</translation>
    </message>
    <message>
        <source>outside the boundary</source>
        <translation>fuera del límite</translation>
    </message>
    <message>
        <source>The project was measured at another speed than 3 cm/s.</source>
        <translation>El proyecto se midió a una velocidad distinta de 3 cm/s.</translation>
    </message>
    <message>
        <source>Its cone is not one of the two standard 30° cones (3.23 or 1.30 cm²).</source>
        <translation>Su cono no es ninguno de los dos conos normalizados de 30° (3,23 o 1,30 cm²).</translation>
    </message>
    <message>
        <source>Quality of the penetrations</source>
        <translation>Calidad de las penetraciones</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished">Parcela</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation type="unfinished">Penetración</translation>
    </message>
    <message>
        <source>Last (cm)</source>
        <translation>Última (cm)</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Left out because</source>
        <translation>Excluida porque</translation>
    </message>
    <message>
        <source>&amp;Exclude...</source>
        <translation>&amp;Excluir...</translation>
    </message>
    <message>
        <source>&amp;Include</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The project on screen was not read from a .pen file: save it as one to keep exclusions beside it.</source>
        <translation>El proyecto en pantalla no se leyó de un archivo .pen: guárdelo como tal para conservar las exclusiones a su lado.</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Aún no guardado.</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Why is it left out (e.g. stone, on the wheel track)?</source>
        <translation>¿Por qué se excluye (p. ej. piedra, en la rodada)?</translation>
    </message>
    <message>
        <source>%1 could not be written; the exclusions saved before stay as they were.</source>
        <translation>No se pudo escribir %1; las exclusiones guardadas antes siguen como estaban.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b = %2.</source>
        <translation>Corregido a %1 % de humedad, b = %2.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, but b cannot be fitted: %2 pairs of moisture and layer value, at least %3 needed, with moisture that varies.</source>
        <translation>Corregido a %1 % de humedad, pero b no se puede ajustar: %2 pares de humedad y valor de capa, se necesitan al menos %3, con humedad que varíe.</translation>
    </message>
    <message>
        <source>Corrected to %1 % moisture, b = %2 fitted (n = %3, within-layer R² = %4).</source>
        <translation>Corregido a %1 % de humedad, b = %2 ajustado (n = %3, R² dentro de las capas = %4).</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations left out.</source>
        <translation>
            <numerusform>%n penetración descartada.</numerusform>
            <numerusform>%n penetraciones descartadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SerialDoctor</name>
    <message>
        <source>  not found: is the adapter plugged in and the cable connected?</source>
        <translation>  no encontrado: ¿está enchufado el adaptador y conectado el cable?</translation>
    </message>
    <message>
        <source>  access: you may open it</source>
        <translation>  acceso: puede abrirlo</translation>
    </message>
    <message>
        <source>  access: refused (%1)</source>
        <translation>  acceso: denegado (%1)</translation>
    </message>
    <message>
        <source>  remedy: add yourself to the group &quot;%1&quot; (sudo adduser %2 %1),
          then log out and log in again</source>
        <translation>  solución: añádase al grupo &quot;%1&quot; (sudo adduser %2 %1),
          después cierre la sesión y vuelva a entrar</translation>
    </message>
    <message>
        <source>  remedy: you are in the group &quot;%1&quot; but this session started before you
          joined it: log out and log in again</source>
        <translation>  solución: está en el grupo &quot;%1&quot;, pero esta sesión empezó antes de
          entrar en él: cierre la sesión y vuelva a entrar</translation>
    </message>
    <message>
        <source>  remedy: the device lets no group member open it; ask the administrator to
          give the group &quot;%1&quot; read and write access (a udev rule)</source>
        <translation>  solución: el dispositivo no admite a los miembros del grupo; pida al
          administrador lectura y escritura para el grupo &quot;%1&quot; (una regla udev)</translation>
    </message>
    <message>
        <source>  in use: no other program holds it</source>
        <translation>  en uso: ningún otro programa lo ocupa</translation>
    </message>
    <message>
        <source>  in use: held by %1; close it first</source>
        <translation>  en uso: lo ocupa %1; ciérrelo primero</translation>
    </message>
    <message>
        <source>  no USB identity (a built-in port or a pseudo-terminal)</source>
        <translation>  sin identidad USB (puerto integrado o pseudoterminal)</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>&lt;- the chosen port</source>
        <translation>&lt;- el puerto elegido</translation>
    </message>
    <message>
        <source>  not listed by the system as a serial port</source>
        <translation>  el sistema no lo lista como puerto serie</translation>
    </message>
    <message>
        <source>No serial device found. Plug in the logger&apos;s USB serial adapter.</source>
        <translation>No se encontró ningún dispositivo serie. Conecte el adaptador USB-serie del registrador.</translation>
    </message>
    <message>
        <source>The logger answered on %1: serial number %2.</source>
        <translation>El registrador ha respondido en %1: número de serie %2.</translation>
    </message>
    <message>
        <source>No answer from a logger on %1: check that the logger is on and the cable is in its socket.</source>
        <translation>Ningún registrador responde en %1: compruebe que está encendido y el cable conectado.</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SpreadsheetDialog</name>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Exportar para hoja de cálculo</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add .pen files</source>
        <translation>Añadir archivos .pen</translation>
    </message>
    <message>
        <source>Penetration files (*.pen)</source>
        <translation>Archivos de penetración (*.pen)</translation>
    </message>
    <message>
        <source>CSV (text, one table)</source>
        <translation>CSV (texto, una tabla)</translation>
    </message>
    <message>
        <source>XLSX (workbook: both tables, about, layers)</source>
        <translation>XLSX (libro: ambas tablas, about, layers)</translation>
    </message>
    <message>
        <source>Wide: one row per penetration, a column per cm</source>
        <translation>Ancha: una fila por penetración, una columna por cm</translation>
    </message>
    <message>
        <source>Long: one row per reading</source>
        <translation>Larga: una fila por lectura</translation>
    </message>
    <message>
        <source>Cone index in MPa</source>
        <translation>Índice de cono en MPa</translation>
    </message>
    <message>
        <source>Cone index in kPa</source>
        <translation>Índice de cono en kPa</translation>
    </message>
    <message>
        <source>Cone index in psi</source>
        <translation>Índice de cono en psi</translation>
    </message>
    <message>
        <source>Force in N</source>
        <translation>Fuerza en N</translation>
    </message>
    <message>
        <source>Comma: 1.5,2.0 (R, Python, English spreadsheets)</source>
        <translation>Coma: 1.5,2.0 (R, Python, hojas de cálculo en inglés)</translation>
    </message>
    <message>
        <source>Semicolon: 1,5;2,0 (spreadsheets in most of Europe)</source>
        <translation>Punto y coma: 1,5;2,0 (hojas de cálculo de casi toda Europa)</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>Tabla:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>CSV dialect:</source>
        <translation>Dialecto CSV:</translation>
    </message>
    <message>
        <source>A project whose cone area is below 0.9 cm² has no cone index: its readings are written in N, its unit column saying so.</source>
        <translation>Un proyecto cuya área del cono es inferior a 0,9 cm² no tiene índice de cono: sus lecturas se escriben en N, como indica su columna de unidad.</translation>
    </message>
    <message>
        <source>Files (several make one table):</source>
        <translation>Archivos (varios forman una sola tabla):</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::SpreadsheetMenu</name>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Exportar para hoja de cálculo</translation>
    </message>
    <message>
        <source>Spreadsheet...</source>
        <translation>Hoja de cálculo...</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Libro de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 (on screen, not saved)</source>
        <translation>%1 (en pantalla, sin guardar)</translation>
    </message>
    <message>
        <source>Of the project on screen:</source>
        <translation>Del proyecto en pantalla:</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ZonesCanvas</name>
    <message>
        <source>%1 zones, zone 1 the softest (north up)</source>
        <translation>%1 zonas, la zona 1 la más blanda (norte arriba)</translation>
    </message>
    <message>
        <source>Zone %1: %2 ha</source>
        <translation>Zona %1: %2 ha</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ZonesMenu</name>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Zones...</source>
        <translation>Zonas...</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>No se pudieron leer los datos medidos.</translation>
    </message>
    <message>
        <source>Every variable is the same in every penetration: there are no zones to find.</source>
        <translation>Cada variable es igual en todas las penetraciones: no hay zonas que encontrar.</translation>
    </message>
    <message>
        <source>The penetrations with a position do not span an area: there is no field to divide into zones.</source>
        <translation>Las penetraciones con posición no abarcan una superficie: no hay campo que dividir en zonas.</translation>
    </message>
    <message>
        <source>Saving the zones needs the GDAL module of the program, which could not be loaded:</source>
        <translation>Guardar las zonas necesita el módulo GDAL del programa, que no se pudo cargar:</translation>
    </message>
    <message>
        <source>The zones need the GDAL module of the program, which could not be loaded:</source>
        <translation>Las zonas necesitan el módulo GDAL del programa, que no se pudo cargar:</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations are too few for zones: 2 zones need at least 6.</source>
        <translation>
            <numerusform>%n penetración es muy poco para zonas: 2 zonas necesitan al menos 6.</numerusform>
            <numerusform>%n penetraciones son muy pocas para zonas: 2 zonas necesitan al menos 6.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>talmaro::ui::ZonesWindow</name>
    <message>
        <source>suggested</source>
        <translation>sugerido</translation>
    </message>
    <message>
        <source>%1 (suggested)</source>
        <translation>%1 (sugerido)</translation>
    </message>
    <message>
        <source>Left out for want of a value in every layer: %1.</source>
        <translation>Descartadas por falta de un valor en cada capa: %1.</translation>
    </message>
    <message>
        <source>Left out by the analysis: %1.</source>
        <translation>Descartadas por el análisis: %1.</translation>
    </message>
    <message>
        <source>Save the zones</source>
        <translation>Guardar las zonas</translation>
    </message>
    <message>
        <source>GeoPackage (*.gpkg);;Shapefile (*.shp);;GeoJSON (*.geojson);;CSV (*.csv)</source>
        <translation>GeoPackage (*.gpkg);;Shapefile (*.shp);;GeoJSON (*.geojson);;CSV (*.csv)</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>&amp;Number of zones:</source>
        <translation>&amp;Número de zonas:</translation>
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
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message numerus="yes">
        <source>%n penetrations in the zones.</source>
        <translation>
            <numerusform>%n penetración en las zonas.</numerusform>
            <numerusform>%n penetraciones en las zonas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrescriptionMapTexts</name>
    <message>
        <source>Working depth</source>
        <translation>Profundidad de trabajo</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>no ripping</source>
        <translation>sin descompactar</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Límite del campo</translation>
    </message>
    <message>
        <source>No zones to show.</source>
        <translation>No hay zonas que mostrar.</translation>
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
        <translation>Límite del campo</translation>
    </message>
    <message>
        <source>Field boundaries (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;All files (*)</source>
        <translation>Límites del campo (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tillage prescription</source>
        <translation>Plan de descompactación</translation>
    </message>
    <message>
        <source>Rules of the prescription</source>
        <translation>Reglas del plan</translation>
    </message>
    <message>
        <source>Margin below the hardpan</source>
        <translation>Margen bajo la capa compactada</translation>
    </message>
    <message>
        <source>Shallowest working depth</source>
        <translation>Profundidad de trabajo mínima</translation>
    </message>
    <message>
        <source>Deepest working depth</source>
        <translation>Profundidad de trabajo máxima</translation>
    </message>
    <message>
        <source>Depth step</source>
        <translation>Paso de profundidad</translation>
    </message>
    <message>
        <source>Rip a zone from a share of</source>
        <translation>Descompactar una zona a partir de</translation>
    </message>
    <message>
        <source>A zone is ripped when at least this share of its penetrations needs it.</source>
        <translation>Una zona se descompacta cuando al menos esta parte de sus penetraciones lo necesita.</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Management zones</source>
        <translation>Zonas de manejo</translation>
    </message>
    <message>
        <source>Grid cells</source>
        <translation>Celdas de cuadrícula</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Número de zonas</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Sugerido</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamaño de celda</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Boundary...</source>
        <translation>Límite...</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Shapefile (terminal)</source>
        <translation>Shapefile (terminal)</translation>
    </message>
    <message>
        <source>ISOXML task data (terminal)</source>
        <translation>Datos de tarea ISOXML (terminal)</translation>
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
        <translation>Guardar para el terminal...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>the hull of the penetrations</source>
        <translation>la envolvente de las penetraciones</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>Field (the hull of the penetrations)</source>
        <translation>Campo (la envolvente de las penetraciones)</translation>
    </message>
    <message>
        <source>Polygons</source>
        <translation>Polígonos</translation>
    </message>
    <message>
        <source>Ripped</source>
        <translation>Descompactado</translation>
    </message>
    <message>
        <source>Not ripped</source>
        <translation>Sin descompactar</translation>
    </message>
    <message>
        <source>At %1 cm</source>
        <translation>A %1 cm</translation>
    </message>
    <message>
        <source>Mean depth over the ripped area</source>
        <translation>Profundidad media en la superficie descompactada</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Soil moved</source>
        <translation>Suelo removido</translation>
    </message>
    <message>
        <source>%1 m³</source>
        <translation>%1 m³</translation>
    </message>
    <message>
        <source>Ripping the whole field at %1 cm</source>
        <translation>Descompactar todo el campo a %1 cm</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Ahorrado</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Suggested (%1)</source>
        <translation>Sugerido (%1)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::PrescriptionMenu</name>
    <message>
        <source>Tillage prescription</source>
        <translation>Plan de descompactación</translation>
    </message>
    <message>
        <source>Folder for the task data (TASKDATA)</source>
        <translation>Carpeta para los datos de tarea (TASKDATA)</translation>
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
        <translation>Guardar para el terminal</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The measured data could not be read.</source>
        <translation>No se pudieron leer los datos medidos.</translation>
    </message>
    <message>
        <source>The prescription needs the GDAL module of the program, which could not be loaded:</source>
        <translation>El plan de descompactación necesita el módulo GDAL del programa, que no se pudo cargar:</translation>
    </message>
    <message>
        <source>The shallowest working depth is deeper than the deepest: there is nothing to plan.</source>
        <translation>La profundidad de trabajo mínima es mayor que la máxima: no hay nada que planificar.</translation>
    </message>
    <message>
        <source>The penetrations make no management zones (too few, or none that varies): choose grid cells.</source>
        <translation>Las penetraciones no forman zonas de manejo (demasiado pocas, o ninguna que varíe): elija celdas de cuadrícula.</translation>
    </message>
    <message>
        <source>The penetrations span no area (fewer than three places, or all on a line): choose a field boundary.</source>
        <translation>Las penetraciones no abarcan ninguna superficie (menos de tres lugares, o todos en línea): elija un límite del campo.</translation>
    </message>
    <message>
        <source>Prescription...</source>
        <translation>Plan de descompactación...</translation>
    </message>
</context>
<context>
    <name>ReportProfiles</name>
    <message>
        <source>Cone index (%1)</source>
        <translation>Índice de cono (%1)</translation>
    </message>
    <message>
        <source>Depth (cm)</source>
        <translation>Profundidad (cm)</translation>
    </message>
    <message>
        <source>Band: mean ± SD</source>
        <translation>Banda: media ± DE</translation>
    </message>
    <message>
        <source>Threshold %1 %2</source>
        <translation>Umbral %1 %2</translation>
    </message>
    <message>
        <source>No readings to draw.</source>
        <translation>No hay lecturas que dibujar.</translation>
    </message>
    <message>
        <source>Layer (cm)</source>
        <translation>Capa (cm)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean (%1)</source>
        <translation>Media (%1)</translation>
    </message>
    <message>
        <source>SD (%1)</source>
        <translation>DE (%1)</translation>
    </message>
    <message>
        <source>Median (%1)</source>
        <translation>Mediana (%1)</translation>
    </message>
    <message>
        <source>Min. (%1)</source>
        <translation>Mín. (%1)</translation>
    </message>
    <message>
        <source>Max. (%1)</source>
        <translation>Máx. (%1)</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::FieldReportMenu</name>
    <message>
        <source>Field report</source>
        <translation>Informe de campo</translation>
    </message>
    <message>
        <source>Field report...</source>
        <translation>Informe de campo...</translation>
    </message>
    <message>
        <source>The measurement on screen could not be read.</source>
        <translation>No se pudo leer la medición en pantalla.</translation>
    </message>
    <message>
        <source>The field report could not be printed.</source>
        <translation>No se pudo imprimir el informe de campo.</translation>
    </message>
    <message>
        <source>%1: the field report written.</source>
        <translation>%1: informe de campo escrito.</translation>
    </message>
</context>
<context>
    <name>FieldReport</name>
    <message>
        <source>no date recorded</source>
        <translation>sin fecha registrada</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>%1 cm², %2°</source>
        <translation>%1 cm², %2°</translation>
    </message>
    <message>
        <source>conforms to ASABE S313.3</source>
        <translation>conforme a ASABE S313.3</translation>
    </message>
    <message>
        <source>does not conform to ASABE S313.3 (30° with 3.23 or 1.30 cm²)</source>
        <translation>no conforme a ASABE S313.3 (30° con 3,23 o 1,30 cm²)</translation>
    </message>
    <message>
        <source>%1 cm/s</source>
        <translation>%1 cm/s</translation>
    </message>
    <message>
        <source>does not conform to ASABE S313.3 (3 cm/s)</source>
        <translation>no conforme a ASABE S313.3 (3 cm/s)</translation>
    </message>
    <message>
        <source>mean %1 % (%2 to %3 %)</source>
        <translation>media %1 % (de %2 a %3 %)</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>no medida</translation>
    </message>
    <message>
        <source>cone index corrected to %1 % (exponent %2)</source>
        <translation>índice de cono corregido a %1 % (exponente %2)</translation>
    </message>
    <message>
        <source>cone index as measured</source>
        <translation>índice de cono tal como se midió</translation>
    </message>
    <message>
        <source>%1 of %2 plots not compacted</source>
        <translation>%1 de %2 parcelas sin compactación</translation>
    </message>
    <message>
        <source>%1 of %2 plots slightly compacted</source>
        <translation>%1 de %2 parcelas con compactación leve</translation>
    </message>
    <message>
        <source>%1 of %2 plots moderately compacted</source>
        <translation>%1 de %2 parcelas con compactación moderada</translation>
    </message>
    <message>
        <source>%1 of %2 plots severely compacted</source>
        <translation>%1 de %2 parcelas con compactación severa</translation>
    </message>
    <message>
        <source>a value of one&apos;s own</source>
        <translation>un valor propio</translation>
    </message>
    <message>
        <source>root growth limited (Taylor, Roberson and Parker 1966; da Silva, Kay and Perfect 1994)</source>
        <translation>crecimiento de raíces limitado (Taylor, Roberson y Parker 1966; da Silva, Kay y Perfect 1994)</translation>
    </message>
    <message>
        <source>300 psi, the extension rule of thumb (Duiker 2002)</source>
        <translation>300 psi, la regla práctica de la extensión agraria (Duiker 2002)</translation>
    </message>
    <message>
        <source>root growth severely limited (Taylor, Roberson and Parker 1966; Bengough et al. 2011)</source>
        <translation>crecimiento de raíces muy limitado (Taylor, Roberson y Parker 1966; Bengough et al. 2011)</translation>
    </message>
    <message>
        <source>forest and turf (Greacen and Sands 1980)</source>
        <translation>bosque y césped (Greacen y Sands 1980)</translation>
    </message>
    <message>
        <source>No prescription could be made: %1</source>
        <translation>No se pudo elaborar ninguna prescripción: %1</translation>
    </message>
    <message>
        <source>No deep tillage needed.</source>
        <translation>No hace falta labranza profunda.</translation>
    </message>
    <message>
        <source>Rip %1 ha of the %2 ha at a mean depth of %3 cm.</source>
        <translation>Subsolar %1 ha de las %2 ha a una profundidad media de %3 cm.</translation>
    </message>
    <message>
        <source>That moves %1 m³ of soil instead of %2 m³ ripping the whole field at %3 cm: %4 % saved.</source>
        <translation>Eso mueve %1 m³ de suelo en lugar de %2 m³ subsolando todo el campo a %3 cm: %4 % de ahorro.</translation>
    </message>
    <message>
        <source>Field report of %1</source>
        <translation>Informe de campo de %1</translation>
    </message>
    <message>
        <source>The measurement</source>
        <translation>La medición</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Logger serial number</source>
        <translation>Número de serie del registrador</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Soil moisture</source>
        <translation>Humedad del suelo</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Compacted area</source>
        <translation>Superficie compactada</translation>
    </message>
    <message>
        <source>No penetration has a position: the areas and the maps cannot be worked out.</source>
        <translation>Ninguna penetración tiene posición: no se pueden calcular las superficies ni los mapas.</translation>
    </message>
    <message>
        <source>%1 ha</source>
        <translation>%1 ha</translation>
    </message>
    <message>
        <source>%1 (the hull of the penetrations)</source>
        <translation>%1 (la envolvente de las penetraciones)</translation>
    </message>
    <message>
        <source>%1 (boundary %2)</source>
        <translation>%1 (límite %2)</translation>
    </message>
    <message>
        <source>no layer reaches the threshold</source>
        <translation>ninguna capa alcanza el umbral</translation>
    </message>
    <message>
        <source>%1 cm: %2 ha (%3 %) at or above the threshold</source>
        <translation>%1 cm: %2 ha (%3 %) en el umbral o por encima</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Most compacted layer</source>
        <translation>Capa más compactada</translation>
    </message>
    <message>
        <source>%1 ha (%2 %) of the field</source>
        <translation>%1 ha (%2 %) del campo</translation>
    </message>
    <message>
        <source>median top %1 cm, bottom %2 cm</source>
        <translation>techo mediano %1 cm, base %2 cm</translation>
    </message>
    <message>
        <source>Hardpan</source>
        <translation>Capa compactada</translation>
    </message>
    <message>
        <source>Recommendation</source>
        <translation>Recomendación</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Prescription: the working depth of each zone</source>
        <translation>Prescripción: la profundidad de trabajo de cada zona</translation>
    </message>
    <message>
        <source>no reading at all</source>
        <translation>ninguna lectura</translation>
    </message>
    <message>
        <source>stopped above the target depth</source>
        <translation>detenida por encima de la profundidad objetivo</translation>
    </message>
    <message>
        <source>stopped on hard ground</source>
        <translation>detenida en suelo duro</translation>
    </message>
    <message>
        <source>a reading far above its neighbours</source>
        <translation>una lectura muy por encima de sus vecinas</translation>
    </message>
    <message>
        <source>stands out of its plot</source>
        <translation>se aparta de su parcela</translation>
    </message>
    <message>
        <source>no moisture reading</source>
        <translation>sin lectura de humedad</translation>
    </message>
    <message>
        <source>no position</source>
        <translation>sin posición</translation>
    </message>
    <message>
        <source>outside the boundary</source>
        <translation>fuera del límite</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>Quality of the measurement</source>
        <translation>Calidad de la medición</translation>
    </message>
    <message>
        <source>Penetrations planned</source>
        <translation>Penetraciones previstas</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>medidas</translation>
    </message>
    <message>
        <source>analysed</source>
        <translation>analizadas</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>excluidas</translation>
    </message>
    <message>
        <source>Quality flags</source>
        <translation>Indicadores de calidad</translation>
    </message>
    <message>
        <source>No penetration carries a flag.</source>
        <translation>Ninguna penetración lleva un indicador.</translation>
    </message>
    <message>
        <source>Left out, and why</source>
        <translation>Excluidas, y por qué</translation>
    </message>
    <message>
        <source>No penetration was left out.</source>
        <translation>No se excluyó ninguna penetración.</translation>
    </message>
    <message>
        <source>Soil moisture per plot</source>
        <translation>Humedad del suelo por parcela</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Reading the results</source>
        <translation>Cómo leer los resultados</translation>
    </message>
    <message>
        <source>Cone index</source>
        <translation>Índice de cono</translation>
    </message>
    <message>
        <source>The cone index is the force it takes to push the cone into the soil, divided by the area of the cone&apos;s base, in megapascals (MPa). The higher it is, the harder it is for roots to grow through the soil; from about 2 MPa on, root growth is limited.</source>
        <translation>El índice de cono es la fuerza necesaria para hundir el cono en el suelo, dividida por el área de la base del cono, en megapascales (MPa). Cuanto más alto es, más les cuesta a las raíces crecer a través del suelo; a partir de unos 2 MPa, el crecimiento de las raíces se limita.</translation>
    </message>
    <message>
        <source>Why moisture matters</source>
        <translation>Por qué importa la humedad</translation>
    </message>
    <message>
        <source>Dry soil is harder than wet soil: the same field reads higher after a dry spell and lower after rain. Compare fields and years measured at a similar moisture, or with the cone index corrected to one reference moisture.</source>
        <translation>El suelo seco es más duro que el húmedo: el mismo campo da valores más altos tras una racha seca y más bajos tras la lluvia. Compare campos y años medidos con una humedad parecida, o con el índice de cono corregido a una humedad de referencia.</translation>
    </message>
    <message>
        <source>The classes</source>
        <translation>Las clases</translation>
    </message>
    <message>
        <source>The class of a plot is the share of its penetrations that reach the threshold at the class depth or less: none below 30 %, slight from 30 to 50 %, moderate above 50 up to 75 %, severe above 75 %.</source>
        <translation>La clase de una parcela es la proporción de sus penetraciones que alcanzan el umbral a la profundidad de clase o menos: ninguna por debajo del 30 %, leve del 30 al 50 %, moderada por encima del 50 hasta el 75 %, severa por encima del 75 %.</translation>
    </message>
    <message>
        <source>The hardpan</source>
        <translation>La capa compactada</translation>
    </message>
    <message>
        <source>A hardpan is a layer in which the cone index stays at or above the threshold. Its top and bottom are the depths where it begins and ends; loosening the soil just below the bottom breaks it, and ripping deeper than that moves soil for nothing.</source>
        <translation>Una capa compactada es una capa en la que el índice de cono se mantiene en el umbral o por encima. Su techo y su base son las profundidades donde empieza y termina; aflojar el suelo justo por debajo de la base la rompe, y subsolar más hondo mueve suelo para nada.</translation>
    </message>
    <message>
        <source>The maps</source>
        <translation>Los mapas</translation>
    </message>
    <message>
        <source>The colours between the points are interpolated from the nearest penetrations: the farther a place is from a penetration, the less certain its colour.</source>
        <translation>Los colores entre los puntos se interpolan a partir de las penetraciones más cercanas: cuanto más lejos está un lugar de una penetración, menos segura es su color.</translation>
    </message>
    <message>
        <source>Report of %1</source>
        <translation>Informe del %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>%1: %2 % of the penetrations reach the threshold; compaction %3</source>
        <translation>%1: el %2 % de las penetraciones alcanza el umbral; compactación %3</translation>
    </message>
</context>
<context>
    <name>ShownProject</name>
    <message>
        <source>switched off in the legend</source>
        <translation>desactivada en la leyenda</translation>
    </message>
    <message>
        <source>Left out, switched off in the legend: %1.</source>
        <translation>Excluidas, desactivadas en la leyenda: %1.</translation>
    </message>
    <message>
        <source>The project on screen is in no .pen file yet, so no exclusions file applies.</source>
        <translation>El proyecto en pantalla aún no está en ningún archivo .pen, así que no se aplica ningún archivo de exclusiones.</translation>
    </message>
    <message>
        <source>Left out as listed in %1: %2.</source>
        <translation>Excluidas según %1: %2.</translation>
    </message>
</context>
</TS>
