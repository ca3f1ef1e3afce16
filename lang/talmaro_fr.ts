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
        <translation>Jusqu&apos;au bout</translation>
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
        <translation>%1 pénétrations sur %2 atteignent %3 à %4 cm ou moins : %5 %</translation>
    </message>
    <message>
        <source>Compaction: %1</source>
        <translation>Compaction : %1</translation>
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
        <translation>Pas d&apos;indice de cône (surface du cône inférieure à 0,9 cm²) : valeurs en newtons ; seuil, semelle et classe indisponibles.</translation>
    </message>
    <message>
        <source>Hardpan of each penetration (threshold %1)</source>
        <translation>Semelle de chaque pénétration (seuil %1)</translation>
    </message>
</context>
<context>
    <name>talmaro-cli</name>
    <message>
        <source>--layers: item %1 is not a layer &quot;top-bottom&quot; in whole centimetres.</source>
        <translation>--layers : l&apos;élément %1 n&apos;est pas une couche « haut-bas » en centimètres entiers.</translation>
    </message>
    <message>
        <source>--layers: no layer given.</source>
        <translation>--layers : aucune couche indiquée.</translation>
    </message>
    <message>
        <source>--layers: layer %1 lies outside 0 to 80 cm.</source>
        <translation>--layers : la couche %1 sort de 0 à 80 cm.</translation>
    </message>
    <message>
        <source>--layers: layer %1 has no depth (its top must lie above its bottom).</source>
        <translation>--layers : la couche %1 n&apos;a pas d&apos;épaisseur (son haut doit être au-dessus de son bas).</translation>
    </message>
    <message>
        <source>--layers: layer %1 comes after %2 but lies above it (give the layers from the top down).</source>
        <translation>--layers : la couche %1 suit %2 mais se trouve au-dessus (donnez les couches de haut en bas).</translation>
    </message>
    <message>
        <source>--layers: layer %1 overlaps layer %2.</source>
        <translation>--layers : la couche %1 chevauche la couche %2.</translation>
    </message>
    <message>
        <source>--plot needs a plot number from 1.</source>
        <translation>--plot demande un numéro de parcelle à partir de 1.</translation>
    </message>
    <message>
        <source>--off needs penetration numbers from 1, separated by commas (as the legend counts them).</source>
        <translation>--off demande des numéros de pénétration à partir de 1, séparés par des virgules (comme la légende les compte).</translation>
    </message>
    <message>
        <source>--unit: unknown unit &quot;%1&quot; (use MPa, kPa, psi or N).</source>
        <translation>--unit : unité inconnue « %1 » (utilisez MPa, kPa, psi ou N).</translation>
    </message>
    <message>
        <source>--threshold needs a number above 0, with &quot;.&quot; as decimal sign (given: %1).</source>
        <translation>--threshold demande un nombre supérieur à 0, avec « . » comme séparateur décimal (donné : %1).</translation>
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
        <translation>Le fichier contient les parcelles 1 à %1 ; il n&apos;y a pas de parcelle %2.</translation>
    </message>
    <message>
        <source>--off: the plots of this file have %1 penetrations; there is no penetration %2.</source>
        <translation>--off : les parcelles de ce fichier ont %1 pénétrations ; il n&apos;y a pas de pénétration %2.</translation>
    </message>
    <message>
        <source>This project has no cone index (its cone area is below 0.9 cm²): it can only be analysed in newtons, without threshold, hardpan and class. Use --unit N.</source>
        <translation>Ce projet n&apos;a pas d&apos;indice de cône (surface du cône inférieure à 0,9 cm²) : il ne peut être analysé qu&apos;en newtons, sans seuil, semelle ni classe. Utilisez --unit N.</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; defaults are used where they were.</source>
        <translation>Les réglages d&apos;analyse (%1) étaient endommagés ; les valeurs par défaut s&apos;appliquent là où ils l&apos;étaient.</translation>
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
        <source>2.0 MPa</source>
        <translation>2,0 MPa</translation>
    </message>
    <message>
        <source>2.07 MPa (300 psi)</source>
        <translation>2,07 MPa (300 psi)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Class depth</source>
        <translation>Profondeur de classe</translation>
    </message>
    <message>
        <source>Unit of the results</source>
        <translation>Unité des résultats</translation>
    </message>
    <message>
        <source>Layer %1: top and bottom must be whole numbers of cm.</source>
        <translation>Couche %1 : le haut et le bas doivent être des nombres entiers de cm.</translation>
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
        <translation>La couche %1 n&apos;a pas d&apos;épaisseur : son haut doit être au-dessus de son bas.</translation>
    </message>
    <message>
        <source>Layer %1 lies above the layer before it: give the layers from the top down.</source>
        <translation>La couche %1 est au-dessus de la couche précédente : donnez les couches de haut en bas.</translation>
    </message>
    <message>
        <source>Layer %1 overlaps the layer before it.</source>
        <translation>La couche %1 chevauche la couche précédente.</translation>
    </message>
    <message>
        <source>The threshold must be a number above 0.</source>
        <translation>Le seuil doit être un nombre supérieur à 0.</translation>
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
        <translation>Bande de semelle</translation>
    </message>
    <message>
        <source>Soil analysis</source>
        <translation>Analyse du sol</translation>
    </message>
    <message>
        <source>The analysis settings (%1) were damaged; the defaults are used where they were.</source>
        <translation>Les réglages d&apos;analyse (%1) étaient endommagés ; les valeurs par défaut s&apos;appliquent là où ils l&apos;étaient.</translation>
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
        <translation>Lister les périphériques série, dire si vous pouvez les ouvrir et demander son identité à l’enregistreur du port choisi</translation>
    </message>
    <message>
        <source>Serial port check</source>
        <translation>Vérification du port série</translation>
    </message>
</context>
<context>
    <name>talmaro::ui::DesktopApp</name>
    <message>
        <source>Some lines of %1 could not be read (%2); their settings are back at their defaults.</source>
        <translation>Certaines lignes de %1 étaient illisibles (%2) ; leurs réglages reviennent aux valeurs par défaut.</translation>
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
</context>
<context>
    <name>talmaro::ui::SerialDoctor</name>
    <message>
        <source>  not found: is the adapter plugged in and the cable connected?</source>
        <translation>  introuvable : l’adaptateur est-il branché et le câble connecté ?</translation>
    </message>
    <message>
        <source>  access: you may open it</source>
        <translation>  accès : vous pouvez l’ouvrir</translation>
    </message>
    <message>
        <source>  access: refused (%1)</source>
        <translation>  accès : refusé (%1)</translation>
    </message>
    <message>
        <source>  remedy: add yourself to the group &quot;%1&quot; (sudo adduser %2 %1),
          then log out and log in again</source>
        <translation>  remède : ajoutez-vous au groupe « %1 » (sudo adduser %2 %1),
          puis déconnectez-vous et reconnectez-vous</translation>
    </message>
    <message>
        <source>  remedy: you are in the group &quot;%1&quot; but this session started before you
          joined it: log out and log in again</source>
        <translation>  remède : vous êtes dans le groupe « %1 », mais cette session a commencé
          avant : déconnectez-vous et reconnectez-vous</translation>
    </message>
    <message>
        <source>  remedy: the device lets no group member open it; ask the administrator to
          give the group &quot;%1&quot; read and write access (a udev rule)</source>
        <translation>  remède : le périphérique n’admet aucun membre du groupe ; demandez à
          l’administrateur de donner au groupe « %1 » lecture et écriture (règle udev)</translation>
    </message>
    <message>
        <source>  in use: no other program holds it</source>
        <translation>  utilisé : aucun autre programme ne le tient</translation>
    </message>
    <message>
        <source>  in use: held by %1; close it first</source>
        <translation>  utilisé : tenu par %1 ; fermez-le d’abord</translation>
    </message>
    <message>
        <source>  no USB identity (a built-in port or a pseudo-terminal)</source>
        <translation>  pas d’identité USB (port intégré ou pseudo-terminal)</translation>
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
        <translation>Aucun périphérique série trouvé. Branchez l’adaptateur USB-série de l’enregistreur.</translation>
    </message>
    <message>
        <source>The logger answered on %1: serial number %2.</source>
        <translation>L’enregistreur a répondu sur %1 : numéro de série %2.</translation>
    </message>
    <message>
        <source>No answer from a logger on %1: check that the logger is on and the cable is in its socket.</source>
        <translation>Aucune réponse d’un enregistreur sur %1 : vérifiez qu’il est allumé et le câble branché.</translation>
    </message>
</context>
</TS>
