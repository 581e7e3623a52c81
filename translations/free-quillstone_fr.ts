<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation>free-quillstone&#xa0;: aucun fichier ni dossier à convertir</translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation>free-quillstone&#xa0;: impossible de conserver le journal %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation>Convertis&#xa0;: %1, ignorés&#xa0;: %2, en échec&#xa0;: %3</translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation>Le dossier de sortie n’existe pas&#x202f;! Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation>La liste de conversion est vide. Veuillez ajouter des fichiers avant de lancer la conversion.</translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation>La conversion est déjà lancée</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation>Erreur&#x202f;!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#x202f;!</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Opération en cours</translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation>Conversion interrompue par l’utilisateur</translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <translation>%1× le temps réel</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>environ %1 restant</translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation>Vitesse de conversion et temps restant</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation>Le format et le préréglage des fichiers audio&#x202f;; Espace ou F4 en choisit un autre</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Dossier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation>L’emplacement des fichiers audio&#x202f;; F4 ou Alt+Bas choisit un dossier</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Suivez-nous</translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation>Suivez-nous sur Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Suivez-nous sur Twitter</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation>Convertir les fichiers et dossiers indiqués, puis
quitter&#x202f;; aucun écran n’est nécessaire.</translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation>Écrire les fichiers audio dans &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation>Écrire chaque fichier audio à côté de sa vidéo.</translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation>Prendre aussi les vidéos des sous-dossiers des
dossiers indiqués.</translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation>Garder l’arborescence&#xa0;: le son d’une vidéo trouvée
dans un dossier indiqué va dans les mêmes
sous-dossiers du dossier de sortie.</translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation>Nom du fichier de sortie d’après le nom et les
balises de la vidéo, p. ex. &apos;{artist} - {title}&apos;&#x202f;;
champs&#xa0;: {name} (par défaut), {title}, {artist},
{album}, {date}, {track}, {lang}, {chapter},
{chapter_title}.</translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation>Utiliser le préréglage portant ce nom (majuscules
ou minuscules).</translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation>Format&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation>Codec audio du format.</translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation>Fréquence d’échantillonnage, ou source&#xa0;: celle de la
source (la plus proche que le format peut écrire).</translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation>Débit binaire.</translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation>Canaux&#xa0;: mono, stereo, 5.1, 7.1, ou source&#xa0;: ceux de
la source (MP3 au plus en stéréo).</translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation>Piste audio de chaque vidéo, comptée à partir de 1.</translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation>Prendre la première piste audio dans la première de
ces langues présente dans la vidéo (codes ISO 639
ou noms anglais, séparés par des virgules&#xa0;:
jpn,eng)&#x202f;; sinon la piste par défaut. Les
commentaires et les pistes pour malvoyants ou
malentendants sont écartés. -t l’emporte si les
deux sont donnés.</translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation>Chaque piste audio d’une vidéo dans son propre
fichier, &lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (ou
&lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;)&#x202f;; tous les fichiers d’une
vidéo sont gardés, ou aucun&#x202f;; -t et --track-lang
sont alors sans effet.</translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation>Si une sortie existe&#xa0;: ask, skip, overwrite, rename
ou verify&#xa0;: l’ignorer seulement si elle contient
tout le son de la vidéo, sinon reconvertir.</translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation>Conversions simultanées, de 1 à 256&#x202f;; 0 = une par
cœur.</translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation>N’afficher que les échecs.</translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation>Prendre aussi les fichiers et dossiers nommés dans
&lt;file&gt;, un par ligne (- lit l’entrée standard)&#x202f;; les
lignes vides sont ignorées, un CR en fin de ligne
ne fait pas partie du nom.</translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation>Les noms de la liste --files-from finissent par NUL
au lieu d’une fin de ligne (find -print0)&#x202f;; les
lignes Done:, Skipped: et Failed: du rapport
finissent par NUL.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation>Un objet JSON par ligne sur stdout pour chaque
entrée, puis un objet de bilan&#x202f;; les autres lignes
vont sur stderr.</translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation>Ajouter les mêmes lignes JSON à &lt;file&gt; (des
exécutions simultanées peuvent le partager).</translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation>Afficher ce qui serait converti dans quel fichier&#x202f;;
ne rien convertir ni écrire.</translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation>Ne pas lire ni écrire les réglages enregistrés&#x202f;; le
dossier de sortie est alors le dossier courant,
sauf avec -o.</translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation>Ouvrir la fenêtre avec une liste vide et laisser la
liste enregistrée telle quelle.</translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation>Garder la sortie de ffmpeg de chaque fichier en
échec dans &lt;dir&gt;/&lt;name&gt;.log.</translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation>Fin des options&#x202f;; chaque argument suivant est un
fichier ou un dossier.</translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation>Usage&#xa0;: free-quillstone [options] [fichiers et dossiers…]
        free-quillstone /AUTOMATE [fichiers et dossiers…]
Extrait le son de fichiers vidéo dans des fichiers audio.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Options apply to this run only; they are never saved.
Exit status: 0 all converted or skipped, 1 nothing to convert, 2 an input
is bad (not a video, no audio, unreadable, a lossless output not identical:
trying again will not help; also when both kinds of failure occurred),
75 interrupted, an encoder killed, a write failed or the disk was full
(trying again may help), 64 wrong command line.
</source>
        <extracomment>The exit codes (0, 1, 2, 75, 64) are what scripts read: keep them.</extracomment>
        <translation>Les options valent pour cette exécution seulement&#x202f;; elles ne sont jamais
enregistrées.
Code de sortie&#xa0;: 0 tout converti ou ignoré, 1 rien à convertir, 2 une entrée
est mauvaise (pas une vidéo, pas de son, illisible, une sortie sans perte
non identique&#xa0;: réessayer n’aidera pas&#x202f;; aussi quand les deux sortes
d’échec se sont produites), 75 interrompu, un encodeur tué, une écriture
en échec ou le disque plein (réessayer peut aider), 64 ligne de commande
erronée.
</translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation>piste non valable «&#xa0;%1&#xa0;»&#xa0;: indiquez un nombre à partir de 1</translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation>track-lang non valable&#xa0;: %1&#xa0;: indiquez des codes ISO 639 ou des noms de langue anglais</translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation>jobs non valable «&#xa0;%1&#xa0;»&#xa0;: valeurs admises de 0 (une par cœur) à %2</translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation>on-exists non valable «&#xa0;%1&#xa0;»&#xa0;: valeurs admises&#xa0;: %2</translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation>free-quillstone&#xa0;: %1
Essayez «&#xa0;free-quillstone --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation>préréglage inconnu «&#xa0;%1&#xa0;»&#xa0;: valeurs admises&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»&#xa0;: valeurs admises&#xa0;: %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation>le préréglage «&#xa0;%1&#xa0;» n’est pas un préréglage %2</translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation>codec inconnu «&#xa0;%1&#xa0;» pour %2&#xa0;: valeurs admises&#xa0;: %3</translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation>%1 non valable «&#xa0;%2&#xa0;» pour %3&#xa0;: valeurs admises&#xa0;: %4</translation>
    </message>
    <message>
        <source>A video with chapters gives one file per chapter,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (or as --name
says when it uses {chapter} or {chapter_title}),
tagged track n/total; all of a video&apos;s files are
kept, or none. Not with --all-tracks.</source>
        <translation>Une vidéo à chapitres donne un fichier par chapitre,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (ou selon
--name s’il utilise {chapter} ou {chapter_title}),
avec l’étiquette piste n/total&#x202f;; tous les fichiers
d’une vidéo sont gardés, ou aucun. Pas avec
--all-tracks.</translation>
    </message>
    <message>
        <source>From a text subtitle track (the audio track&apos;s
language, else the default, else the first):
a synced &lt;name&gt;.lrc beside each file and the
text as its lyrics tag (not in WAV).</source>
        <translation>Depuis une piste de sous-titres texte (celle de la
langue de la piste audio, sinon celle par défaut,
sinon la première)&#xa0;: un &lt;name&gt;.lrc synchronisé à
côté de chaque fichier et le texte comme étiquette
de paroles (pas en WAV).</translation>
    </message>
    <message>
        <source>Watch the named folders (with -r their sub-folders
too) and convert every video that appears in them
once it is complete, until stopped (SIGTERM,
SIGINT, SIGHUP); files that came meanwhile are
converted at the start. A journal in
$XDG_STATE_HOME/free-quillstone keeps what was
converted or failed: nothing is converted twice,
a failed video is tried again once it changed.
Needs no display. As a systemd user service:
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
(options in ~/.config/free-quillstone/watch.env).</source>
        <translation>Surveiller les dossiers indiqués (avec -r aussi
leurs sous-dossiers) et convertir chaque vidéo qui
y apparaît une fois complète, jusqu’à l’arrêt
(SIGTERM, SIGINT, SIGHUP)&#x202f;; les fichiers arrivés
entre-temps sont convertis au démarrage. Un journal
dans $XDG_STATE_HOME/free-quillstone garde ce qui a
été converti ou a échoué&#xa0;: rien n’est converti deux
fois, une vidéo en échec est réessayée dès qu’elle a
changé. Aucun écran n’est nécessaire. En service
utilisateur systemd&#xa0;:
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
(options dans ~/.config/free-quillstone/watch.env).</translation>
    </message>
    <message>
        <source>With --watch: a video is complete when its size
and time stayed the same this long and no writer
holds it (default 3).</source>
        <translation>Avec --watch&#xa0;: une vidéo est complète quand sa
taille et sa date n’ont pas changé pendant ce temps
et qu’aucun programme ne l’a ouverte en écriture
(3 par défaut).</translation>
    </message>
    <message>
        <source>With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above
for what failed while watching, 1 the folders cannot be watched.
</source>
        <translation>Avec --watch&#xa0;: 0 arrêté par un signal sans échec, 2 ou 75 comme ci-dessus pour
ce qui a échoué pendant la surveillance, 1 les dossiers ne peuvent pas être
surveillés.
</translation>
    </message>
    <message>
        <source>--split-chapters and --all-tracks cannot be combined</source>
        <translation>--split-chapters et --all-tracks sont incompatibles</translation>
    </message>
    <message>
        <source>invalid settle &apos;%1&apos;: give seconds from 0 to 3600</source>
        <translation>settle non valable «&#xa0;%1&#xa0;»&#xa0;: indiquez des secondes de 0 à 3600</translation>
    </message>
    <message>
        <source>--settle needs --watch</source>
        <translation>--settle nécessite --watch</translation>
    </message>
    <message>
        <source>--watch cannot be combined with %1</source>
        <translation>--watch est incompatible avec %1</translation>
    </message>
    <message>
        <source>--watch needs the folders to watch</source>
        <translation>--watch nécessite les dossiers à surveiller</translation>
    </message>
    <message>
        <source>--watch: &apos;%1&apos; is not a folder</source>
        <translation>--watch&#xa0;: «&#xa0;%1&#xa0;» n’est pas un dossier</translation>
    </message>
    <message>
        <source>Replace the characters FAT, exFAT and SMB storage
refuses (: &quot; &lt; &gt; ? * | \ and control characters)
with _ and drop dots and blanks at the end of a
name; done anyway where the output folder is on
such a file system.</source>
        <translation>Remplace par _ les caractères que FAT, exFAT et SMB
refusent (: &quot; &lt; &gt; ? * | \ et caractères de
contrôle) et retire les points et espaces en fin
de nom ; fait de toute façon si le dossier de
sortie est sur un tel système de fichiers.</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation>Composant non installé.
Veuillez le télécharger et l’installer depuis notre site.</translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation>Liste de conversion</translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation>Vidéos à convertir&#x202f;; Espace lit, Entrée affiche les propriétés, F4 choisit la piste audio, Suppr retire</translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation>Durée %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Vidéo %1</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Taille %1</translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation>Piste audio %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation>Aucune piste audio</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>État %1</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation>Liste de conversion</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation>Retire %1 de la liste</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>EncoderOptionsDialog</name>
    <message>
        <source>Output Settings</source>
        <translation>Réglages de sortie</translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation>  Réglages audio  </translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encodeur</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation>Échantillonnage (Hz)</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Débit (kbit/s)</translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation>  Sortie  </translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation>Utiliser une image de la vidéo comme pochette</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation>Normaliser le volume (EBU R128, −16 LUFS)</translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation>Le conteneur du fichier et ses flux</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Flux vidéo</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation>Profondeur de couleur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Audio Stream %1</source>
        <translation>Flux audio %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>Échantillonnage</translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation>Sous-titres %1</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>FilesList</name>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>impossible de lire la liste «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation>Erreur&#x202f;!</translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation>Impossible d’ajouter le fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation>Une erreur inattendue a interrompu l’ajout des fichiers.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croate</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicien</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandais</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letton</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituanien</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malais</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Norvégien bokmål</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Norvégien nynorsk</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbe</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamoul</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Télougou</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Ourdou</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <source>The saved list could not be read (%1); it was moved to %2</source>
        <translation>La liste enregistrée n’a pas pu être lue (%1)&#x202f;; elle a été déplacée vers %2</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation>La liste enregistrée n’a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation>1 vidéo de la liste enregistrée a disparu&#x202f;; elle a été écartée</translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation>
            <numerusform>%n vidéo de la liste enregistrée a disparu&#x202f;; elle a été écartée</numerusform>
            <numerusform>%n vidéos de la liste enregistrée ont disparu&#x202f;; elles ont été écartées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation>Ajouter une vidéo</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation>Options de l’encodeur</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Quitte l’application</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop the preview</comment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation>Action</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Opération en cours</translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation>Opération en cours. Veuillez patienter…</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>Impossible d’ouvrir le fichier d’aide %1</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation>{ non fermée dans le modèle de nom de fichier</translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation>le modèle de nom de fichier est vide</translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation>champ inconnu {%1} dans le modèle de nom de fichier&#xa0;: champs admis&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>le modèle de nom de fichier donne un nom vide</translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation>Le fichier de sortie existe déjà</translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation>Le fichier de sortie existe déjà. Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Saisir un nouveau nom</translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation>Appliquer à tous les fichiers</translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation>%1

Vous pouvez changer l’action par défaut dans les réglages du programme.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the preview plays, in percent of the video</source>
        <translation>Position de l’aperçu, en pourcentage de la vidéo</translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation>Temps de l’aperçu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation>Image de la vidéo choisie pendant la lecture</translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation>Formats de sortie</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation>Préréglages du format choisi&#x202f;; Entrée en prend un</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Original audio (no re-encoding)</source>
        <translation>Audio d’origine (sans réencodage)</translation>
    </message>
    <message>
        <source>CD quality</source>
        <translation>Qualité CD</translation>
    </message>
    <message>
        <source>For Mobile Devices</source>
        <translation>Pour appareils mobiles</translation>
    </message>
    <message>
        <source>FM Radio Quality</source>
        <translation>Qualité radio FM</translation>
    </message>
    <message>
        <source>Voice Recordings</source>
        <translation>Enregistrements vocaux</translation>
    </message>
    <message>
        <source>DVD Audio</source>
        <translation>DVD Audio</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>CD audio</translation>
    </message>
    <message>
        <source>FM Radio</source>
        <translation>Radio FM</translation>
    </message>
    <message>
        <source>Lossless FLAC</source>
        <translation>FLAC sans perte</translation>
    </message>
    <message>
        <source>Lossless FLAC 24-bit</source>
        <translation>FLAC sans perte 24 bits</translation>
    </message>
    <message>
        <source>Opus voice 48 kbps</source>
        <translation>Opus voix 48 kb/s</translation>
    </message>
    <message>
        <source>Bit-exact copy</source>
        <translation>Copie bit à bit</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Comme la source</translation>
    </message>
    <message>
        <source>rate and channels</source>
        <translation>fréquence et canaux</translation>
    </message>
    <message>
        <source>source rate</source>
        <translation>fréquence de la source</translation>
    </message>
    <message>
        <source>source channels</source>
        <translation>canaux de la source</translation>
    </message>
    <message>
        <source>CD Quality</source>
        <translation>Qualité CD</translation>
    </message>
    <message>
        <source>FLAC, source depth (float: 24-bit, not identical)</source>
        <translation>FLAC, profondeur de la source (flottant&#xa0;: 24 bits, non identique)</translation>
    </message>
    <message>
        <source>FLAC 24-bit (float: not identical)</source>
        <translation>FLAC 24 bits (flottant&#xa0;: non identique)</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ffmpeg not found</source>
        <translation>ffmpeg introuvable</translation>
    </message>
    <message>
        <source>ffmpeg ended with exit code %1</source>
        <translation>ffmpeg s’est terminé avec le code de sortie %1</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <extracomment>%1 is the command line, %2 the system&apos;s error number.</extracomment>
        <translation>Impossible d’exécuter %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot execute empty command-line</source>
        <translation>Impossible d’exécuter une ligne de commande vide</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disque plein</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>quota de disque dépassé</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>échec inattendu</translation>
    </message>
    <message>
        <source>conversion failed</source>
        <translation>échec de la conversion</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>l’encodeur n’a rien écrit</translation>
    </message>
    <message>
        <source>could not write the tags: %1</source>
        <translation>impossible d’écrire les balises&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: no scratch folder</source>
        <extracomment>%1 is the folder of temporary files.</extracomment>
        <translation>%1&#xa0;: aucun dossier temporaire</translation>
    </message>
    <message>
        <source>cannot read the output</source>
        <translation>impossible de lire le fichier de sortie</translation>
    </message>
    <message>
        <source>no audio stream in the output</source>
        <translation>aucun flux audio dans le fichier de sortie</translation>
    </message>
    <message>
        <source>the output holds %1 audio streams</source>
        <translation>le fichier de sortie contient %1 flux audio</translation>
    </message>
    <message>
        <source>output is %1, expected %2</source>
        <extracomment>%1 and %2 are codec names (&quot;mp3&quot;, &quot;opus&quot;).</extracomment>
        <translation>la sortie est en %1 au lieu de %2</translation>
    </message>
    <message>
        <source>the video&apos;s sound ends at %1 of %2; the video file may be cut</source>
        <extracomment>%1 and %2 are times (&quot;0:00:05 of 0:00:10&quot;).</extracomment>
        <translation>le son de la vidéo s’arrête à %1 sur %2&#x202f;; le fichier vidéo est peut-être tronqué</translation>
    </message>
    <message>
        <source>no audio in the output</source>
        <translation>aucun son dans le fichier de sortie</translation>
    </message>
    <message>
        <source>the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels</source>
        <translation>la sortie a %1 Hz et %2 canaux, la source %3 Hz et %4 canaux</translation>
    </message>
    <message>
        <source>the output&apos;s samples at %1 cannot be matched with the source&apos;s</source>
        <extracomment>%1 is a time in the track.</extracomment>
        <translation>les échantillons de la sortie à %1 ne correspondent à aucun de la source</translation>
    </message>
    <message>
        <source>the output&apos;s samples differ from the source&apos;s at %1 (channel %2)</source>
        <extracomment>%1 is a time in the track, %2 a channel number.</extracomment>
        <translation>les échantillons de la sortie diffèrent de ceux de la source à %1 (canal %2)</translation>
    </message>
    <message>
        <source>no audio track</source>
        <translation>aucune piste audio</translation>
    </message>
    <message>
        <source>no audio track %1</source>
        <extracomment>%1 is the number of the audio track asked for.</extracomment>
        <translation>aucune piste audio %1</translation>
    </message>
    <message>
        <source>output exists</source>
        <translation>le fichier de sortie existe</translation>
    </message>
    <message>
        <source>output appeared meanwhile</source>
        <translation>le fichier de sortie est apparu entre-temps</translation>
    </message>
    <message>
        <source>the output would replace the input</source>
        <translation>le fichier de sortie remplacerait le fichier source</translation>
    </message>
    <message>
        <source>the video&apos;s folder lies outside the added folder</source>
        <translation>le dossier de la vidéo est en dehors du dossier ajouté</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>le modèle de nom de fichier donne un nom vide</translation>
    </message>
    <message>
        <source>the video&apos;s name gives no folder name</source>
        <translation>le nom de la vidéo ne donne aucun nom de dossier</translation>
    </message>
    <message>
        <source>the output is gone</source>
        <translation>le fichier de sortie a disparu</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>le dossier de sortie n’existe pas</translation>
    </message>
    <message>
        <source>the output would go outside the output folder</source>
        <translation>le fichier de sortie serait en dehors du dossier de sortie</translation>
    </message>
    <message>
        <source>the folder %1 leads outside the output folder</source>
        <translation>le dossier %1 mène en dehors du dossier de sortie</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <extracomment>%2 is the system&apos;s error text.</extracomment>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>chemin trop long</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>impossible d’écrire le fichier de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>aucun fichier de sortie</translation>
    </message>
    <message>
        <source>the output name is taken by a folder</source>
        <translation>le nom du fichier de sortie est pris par un dossier</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>pas un fichier vidéo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a readable video</source>
        <translation>vidéo illisible</translation>
    </message>
    <message>
        <source>could not add the file</source>
        <translation>impossible d’ajouter le fichier</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <extracomment>%1 is the number of an audio track, %2 why its file failed.</extracomment>
        <translation>piste %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <extracomment>%1 is the number of a chapter, %2 why its file failed.</extracomment>
        <translation>chapitre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>chapitre %1</translation>
    </message>
    <message>
        <source>chapter %1 &quot;%2&quot;</source>
        <extracomment>%1 is the chapter&apos;s number, %2 its title.</extracomment>
        <translation>chapitre %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: starts after the end of the video, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1&#xa0;: commence après la fin de la vidéo, ignoré</translation>
    </message>
    <message>
        <source>%1: empty, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1&#xa0;: vide, ignoré</translation>
    </message>
    <message>
        <source>%1: starts with the next chapter, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1&#xa0;: commence en même temps que le chapitre suivant, ignoré</translation>
    </message>
    <message>
        <source>%1: overlaps the next chapter, cut where that starts</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1&#xa0;: chevauche le chapitre suivant, coupé au début de celui-ci</translation>
    </message>
    <message>
        <source>%1: runs past the end of the video, cut there</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1&#xa0;: dépasse la fin de la vidéo, coupé à cet endroit</translation>
    </message>
    <message>
        <source>%1: no known end, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1&#xa0;: fin inconnue, ignoré</translation>
    </message>
    <message>
        <source>subtitles not read: %1</source>
        <extracomment>%1 is FFmpeg&apos;s error text.</extracomment>
        <translation>sous-titres non lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>no lyrics: the subtitles are pictures (%1), not text</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>pas de paroles&#xa0;: les sous-titres sont des images (%1), pas du texte</translation>
    </message>
    <message>
        <source>no lyrics: no decoder for the %1 subtitles</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>pas de paroles&#xa0;: aucun décodeur pour les sous-titres %1</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded: %2</source>
        <extracomment>%1 is a subtitle format&apos;s name, %2 FFmpeg&apos;s error text.</extracomment>
        <translation>pas de paroles&#xa0;: impossible de décoder les sous-titres %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>pas de paroles&#xa0;: impossible de décoder les sous-titres %1</translation>
    </message>
    <message>
        <source>no .lrc written: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>aucun fichier .lrc écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>not a list file</source>
        <translation>pas un fichier de liste</translation>
    </message>
    <message>
        <source>made by a newer version of the program (format %1)</source>
        <translation>créé par une version plus récente du programme (format %1)</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>cannot sync the folder</source>
        <translation>impossible de synchroniser le dossier</translation>
    </message>
    <message>
        <source>not a journal of this version</source>
        <translation>pas un journal de cette version</translation>
    </message>
    <message>
        <source>a damaged entry</source>
        <translation>une entrée endommagée</translation>
    </message>
    <message>
        <source>another run is converting it</source>
        <translation>une autre exécution la convertit</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>the video made the reader crash</source>
        <translation>la vidéo a fait planter le lecteur</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between two reasons or notes about one file.</extracomment>
        <translation>%1&#x202f;; %2</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 before it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1&#xa0;: reprend le son de %2 à %3 qui le précède</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 after it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1&#xa0;: reprend le son de %2 à %3 qui le suit</translation>
    </message>
    <message>
        <source>the sound from %1 to %2 lies in no chapter: a file of its own</source>
        <extracomment>%1 and %2 are times in the video.</extracomment>
        <translation>le son de %1 à %2 n&apos;est dans aucun chapitre&#xa0;: un fichier à part</translation>
    </message>
    <message>
        <source>the output&apos;s sound lasts %1, longer than the %2 asked for</source>
        <extracomment>%1 and %2 are lengths (&quot;0:00:05.2&quot;).</extracomment>
        <translation>le son de la sortie dure %1, plus que les %2 demandés</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>Ready!</source>
        <translation>Prêt&#x202f;!</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Pas de son</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé&#x202f;!</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplet</translation>
    </message>
    <message>
        <source>Not identical</source>
        <translation>Non identique</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>free-quillstone: &apos;%1&apos; is not a folder</source>
        <translation>free-quillstone&#xa0;: «&#xa0;%1&#xa0;» n’est pas un dossier</translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation>free-quillstone&#xa0;: le dossier de sortie «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages des réglages</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Pistes audio</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation>Écrire dans le dossier du fichier d’origine</translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation>Ouvrir le dossier de sortie à la fin</translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation>Parcourir les sous-dossiers. Le convertisseur cherchera des fichiers audio dans tous les sous-dossiers.</translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation>Demander avant de remplacer un fichier</translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation>Rechercher des mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation>Accepter tous les formats vidéo courants</translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation>Rétablir la liste au démarrage</translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation>Conversions simultanées</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation>Écrit chaque fichier audio à côté de sa vidéo plutôt que dans le dossier de sortie.</translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation>Affiche le dossier de sortie dans le gestionnaire de fichiers à la fin d’une conversion.</translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation>«&#xa0;Ajouter un dossier&#xa0;» ajoute aussi les vidéos de tous les sous-dossiers.</translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation>Demande avant de remplacer un fichier audio existant&#x202f;; sinon il est écrasé.</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation>Cherche une version plus récente du programme à son démarrage.</translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation>Prend tous les types de vidéo courants (MP4, WebM et autres) à l’ajout de fichiers et de dossiers&#x202f;; sinon seulement les fichiers AVI, DivX, MPEG, M4V, WMV, ASF, MKV et MOV.</translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation>Rétablit la liste de conversion avec l’état de chaque vidéo au redémarrage du programme, même après un plantage&#x202f;; les vidéos converties ne le sont pas deux fois.</translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation>Nombre de fichiers convertis en même temps. Auto en lance un par cœur de processeur.</translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Garder l’arborescence des dossiers</translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation>Le son d’une vidéo trouvée dans un dossier ajouté va dans les mêmes sous-dossiers du dossier de sortie que la vidéo sous le dossier ajouté.</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nom du fichier de sortie</translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation>Comment les fichiers audio sont nommés&#xa0;: {name} est le nom du fichier vidéo&#x202f;; {title}, {artist}, {album}, {date}, {track} et {lang} viennent des balises de la vidéo, et un champ absent de la vidéo est omis avec ses séparateurs.</translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation>Champs&#xa0;: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation>Une nouvelle langue s’applique au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation>La langue des textes du programme. «&#xa0;Langue du système&#xa0;» suit la langue du bureau si le programme la connaît, sinon l’anglais.</translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation>Couleurs claires ou sombres. «&#xa0;Système&#xa0;» suit le choix du bureau et change avec lui.</translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation>Langues audio préférées</translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation>Chaque piste audio dans son propre fichier</translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation>Une vidéo ajoutée à la liste commence avec sa première piste audio dans la première de ces langues qu’elle possède (codes ISO 639 ou noms anglais, séparés par des virgules), sinon avec sa piste par défaut. Les commentaires et les pistes pour malvoyants ou malentendants sont écartés.</translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation>Convertit chaque piste audio d’une vidéo dans un fichier à part, nommé d’après la langue ou le numéro de la piste&#x202f;; soit tous les fichiers d’une vidéo sont écrits, soit aucun.</translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation>%1&#xa0;: utilisez des codes ISO 639 ou des noms anglais.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Découper par chapitres</translation>
    </message>
    <message>
        <source>Lyrics from subtitles</source>
        <translation>Paroles depuis les sous-titres</translation>
    </message>
    <message>
        <source>Names for FAT and exFAT storage</source>
        <translation>Noms pour stockage FAT et exFAT</translation>
    </message>
    <message>
        <source>Replaces the characters that memory cards, phones, car stereos and Windows shares refuse (: &quot; &lt; &gt; ? * | \) with _ in the names of the audio files. Where the output folder is on such storage this is done anyway.</source>
        <translation>Remplace par _, dans les noms des fichiers audio, les caractères que refusent les cartes mémoire, les téléphones, les autoradios et les partages Windows (: &quot; &lt; &gt; ? * | \). Si le dossier de sortie se trouve sur un tel support, c&apos;est fait de toute façon.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); use --automate to convert without a window</source>
        <translation>free-quillstone&#xa0;: impossible d’ouvrir un affichage (DISPLAY ou WAYLAND_DISPLAY est-il défini&#x202f;?)&#x202f;; utilisez --automate pour convertir sans fenêtre</translation>
    </message>
    <message>
        <source>free-quillstone: this build has no window; use --automate to convert without one</source>
        <translation>free-quillstone&#xa0;: cette version n’a pas de fenêtre&#x202f;; utilisez --automate pour convertir sans fenêtre</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>langue inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation>Impossible de télécharger les informations de version depuis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation>Une nouvelle version %1 de ce programme%3est disponible sur %2%3Voulez-vous la télécharger maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation>Vous avez déjà la dernière version %1 de ce programme</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation>Fichiers vidéo (%1);;Fichiers AVI (*.avi);;Fichiers DivX (*.div *.divx);;Fichiers MPEG (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Fichiers Matroska (*.mkv);;Fichiers QuickTime (*.mov);;Autres fichiers vidéo (%2)</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>  Adding Video Files...</source>
        <translation>  Ajout des fichiers vidéo…</translation>
    </message>
</context>
<context>
    <name>WatchJournal</name>
    <message>
        <source>another watcher already watches these folders (%1 is locked)</source>
        <translation>ces dossiers sont déjà surveillés par une autre instance (%1 est verrouillé)</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>impossible de verrouiller %1</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal could not be read (%1); it was moved to %2</source>
        <translation>free-quillstone: le journal de surveillance n’a pas pu être lu (%1)&#x202f;; il a été déplacé vers %2</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 could not be read (%2)</source>
        <translation>free-quillstone: le journal de surveillance %1 n’a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 is written again</source>
        <translation>free-quillstone: le journal de surveillance %1 est réécrit</translation>
    </message>
    <message>
        <source>free-quillstone: cannot write the watch journal %1: %2; trying again later</source>
        <translation>free-quillstone: impossible d’écrire le journal de surveillance %1&#xa0;: %2&#x202f;; nouvel essai plus tard</translation>
    </message>
</context>
<context>
    <name>WatchRun</name>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>le dossier de sortie «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is gone; it is watched again when it is back</source>
        <translation>free-quillstone: le dossier surveillé %1 a disparu&#x202f;; il sera de nouveau surveillé à son retour</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is back</source>
        <translation>free-quillstone: le dossier surveillé %1 est de retour</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 now leads to %2; it is watched there</source>
        <translation>free-quillstone: le dossier surveillé %1 mène désormais à %2 ; il y est surveillé</translation>
    </message>
    <message>
        <source>free-quillstone: %1 changed after it was converted; its output is made again</source>
        <translation>free-quillstone: %1 a changé après sa conversion ; sa sortie est refaite</translation>
    </message>
    <message>
        <source>free-quillstone: watching %1</source>
        <translation>free-quillstone: surveillance de %1</translation>
    </message>
    <message>
        <source>cannot watch folders: %1</source>
        <translation>impossible de surveiller les dossiers&#xa0;: %1</translation>
    </message>
</context>
</TS>
