<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation>free-quillstone: nessun file o cartella da convertire</translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation>free-quillstone: impossibile conservare il registro %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation>Convertiti: %1, saltati: %2, non riusciti: %3</translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation>La cartella di destinazione non esiste! Scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation>L’elenco di conversione è vuoto. Aggiungi dei file prima di avviare la conversione.</translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation>Conversione già avviata</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Operazione in corso</translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation>Conversione interrotta dall’utente</translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation>Conversione completata</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <translation>%1× tempo reale</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>circa %1 rimanenti</translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation>Avanzamento della conversione</translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation>Velocità di conversione e tempo rimanente</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato di uscita:</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato di uscita</translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation>Il formato e il profilo dei file audio; Spazio o F4 ne sceglie un altro</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation>Dove vanno i file audio; F4 o Alt+Giù sceglie una cartella</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Seguici</translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation>Seguici su Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Seguici su Twitter</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Scegli cartella</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation>Converte i file e le cartelle indicati, poi esce;
non richiede uno schermo.</translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation>Scrive i file audio in &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation>Scrive ogni file audio accanto al suo video.</translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation>Prende anche i video dalle sottocartelle delle
cartelle indicate.</translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation>Mantiene la struttura delle cartelle: l’audio di un
video trovato in una cartella indicata va nelle
stesse sottocartelle della cartella di destinazione.</translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation>Nome del file di uscita dal nome e dai tag del
video, ad es. &apos;{artist} - {title}&apos;; campi: {name}
(predefinito), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation>Usa il profilo con questo nome (maiuscole o
minuscole).</translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation>Formato: %1.</translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation>Codec audio del formato.</translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation>Frequenza di campionamento, o source: quella
dell’origine (la più vicina che il formato può
scrivere).</translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation>Bitrate.</translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation>Canali: mono, stereo, 5.1, 7.1, o source: quelli
dell’origine (MP3 al massimo stereo).</translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation>Traccia audio di ogni video, contando da 1.</translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation>Prende la prima traccia audio nella prima di queste
lingue presente nel video (codici ISO 639 o nomi
inglesi, separati da virgole: jpn,eng); altrimenti
la traccia predefinita. Commenti e tracce per
ipovedenti o non udenti vengono saltati.
-t prevale se sono indicati entrambi.</translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation>Ogni traccia audio di un video in un file proprio,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (o &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
si tengono tutti i file di un video o nessuno; -t e
--track-lang non hanno allora effetto.</translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation>Se un’uscita esiste: ask, skip, overwrite, rename
o verify: la salta solo se contiene tutto l’audio
del video, altrimenti converte di nuovo.</translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation>Conversioni simultanee, da 1 a 256; 0 = una per
core.</translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation>Mostra solo gli errori.</translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation>Prende anche i file e le cartelle elencati in
&lt;file&gt;, uno per riga (- legge lo standard input);
le righe vuote sono ignorate, un CR a fine riga
non fa parte del nome.</translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation>I nomi nell’elenco di --files-from terminano con NUL
invece che con un a capo (find -print0); le righe
Done:, Skipped: e Failed: del resoconto terminano
con NUL.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation>Un oggetto JSON per riga su stdout per ogni
ingresso, poi un oggetto di riepilogo; le altre
righe vanno su stderr.</translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation>Aggiunge le stesse righe JSON a &lt;file&gt; (più
esecuzioni simultanee possono condividerlo).</translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation>Mostra cosa verrebbe convertito e in quale file;
non converte né scrive nulla.</translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation>Non legge né scrive le impostazioni salvate; la
cartella di destinazione è allora quella corrente,
salvo -o.</translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation>Apre la finestra con un elenco vuoto e lascia
l’elenco salvato com’è.</translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation>Conserva l’output di ffmpeg di ogni file non
riuscito come &lt;dir&gt;/&lt;name&gt;.log.</translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation>Fine delle opzioni; ogni argomento successivo è un
file o una cartella.</translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation>Uso: free-quillstone [opzioni] [file e cartelle…]
     free-quillstone /AUTOMATE [file e cartelle…]
Estrae l’audio dei file video in file audio.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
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
        <translation>Le opzioni valgono solo per questa esecuzione; non vengono mai salvate.
Stato di uscita: 0 tutto convertito o saltato, 1 niente da convertire,
2 un ingresso non va (non è un video, senza audio, illeggibile, un’uscita
lossless non identica: riprovare non serve; anche quando si sono avuti
entrambi i tipi di errore), 75 interrotto, un encoder terminato, una
scrittura non riuscita o il disco pieno (riprovare può servire), 64 riga
di comando errata.
</translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation>traccia non valida «%1»: indica un numero a partire da 1</translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation>track-lang non valido: %1: indica codici ISO 639 o nomi di lingua inglesi</translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation>jobs non valido «%1»: consentiti da 0 (uno per core) a %2</translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation>on-exists non valido «%1»: consentiti %2</translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation>free-quillstone: %1
Prova «free-quillstone --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation>profilo sconosciuto «%1»: consentiti %2</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation>formato sconosciuto «%1»: consentiti %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation>il profilo «%1» non è un profilo %2</translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation>codec sconosciuto «%1» per %2: consentiti %3</translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation>%1 non valido «%2» per %3: consentiti %4</translation>
    </message>
    <message>
        <source>A video with chapters gives one file per chapter,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (or as --name
says when it uses {chapter} or {chapter_title}),
tagged track n/total; all of a video&apos;s files are
kept, or none. Not with --all-tracks.</source>
        <translation>Un video con capitoli dà un file per capitolo,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (o come dice
--name se usa {chapter} o {chapter_title}), con tag
traccia n/totale; si tengono tutti i file di un
video o nessuno. Non con --all-tracks.</translation>
    </message>
    <message>
        <source>From a text subtitle track (the audio track&apos;s
language, else the default, else the first):
a synced &lt;name&gt;.lrc beside each file and the
text as its lyrics tag (not in WAV).</source>
        <translation>Da una traccia di sottotitoli testuali (quella
nella lingua della traccia audio, altrimenti la
predefinita, altrimenti la prima): un &lt;name&gt;.lrc
sincronizzato accanto a ogni file e il testo come
suo tag del testo della canzone (non in WAV).</translation>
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
        <translation>Sorveglia le cartelle indicate (con -r anche le
loro sottocartelle) e converte ogni video che vi
compare appena è completo, fino all’arresto
(SIGTERM, SIGINT, SIGHUP); i file arrivati nel
frattempo vengono convertiti all’avvio. Un diario
in $XDG_STATE_HOME/free-quillstone tiene traccia
di ciò che è stato convertito o non è riuscito:
niente viene convertito due volte, un video non
riuscito viene ritentato quando è cambiato.
Non richiede uno schermo. Come servizio utente
di systemd:
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
(opzioni in ~/.config/free-quillstone/watch.env).</translation>
    </message>
    <message>
        <source>With --watch: a video is complete when its size
and time stayed the same this long and no writer
holds it (default 3).</source>
        <translation>Con --watch: un video è completo quando dimensione
e data sono rimaste uguali per questo tempo e
nessun programma lo tiene aperto in scrittura
(predefinito 3).</translation>
    </message>
    <message>
        <source>With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above
for what failed while watching, 1 the folders cannot be watched.
</source>
        <translation>Con --watch: 0 fermato da un segnale senza errori, 2 o 75 come sopra per ciò
che non è riuscito durante la sorveglianza, 1 le cartelle non si possono
sorvegliare.
</translation>
    </message>
    <message>
        <source>--split-chapters and --all-tracks cannot be combined</source>
        <translation>--split-chapters e --all-tracks non si possono combinare</translation>
    </message>
    <message>
        <source>invalid settle &apos;%1&apos;: give seconds from 0 to 3600</source>
        <translation>settle non valido «%1»: indica i secondi da 0 a 3600</translation>
    </message>
    <message>
        <source>--settle needs --watch</source>
        <translation>--settle richiede --watch</translation>
    </message>
    <message>
        <source>--watch cannot be combined with %1</source>
        <translation>--watch non si può combinare con %1</translation>
    </message>
    <message>
        <source>--watch needs the folders to watch</source>
        <translation>--watch richiede le cartelle da sorvegliare</translation>
    </message>
    <message>
        <source>--watch: &apos;%1&apos; is not a folder</source>
        <translation>--watch: «%1» non è una cartella</translation>
    </message>
    <message>
        <source>Replace the characters FAT, exFAT and SMB storage
refuses (: &quot; &lt; &gt; ? * | \ and control characters)
with _ and drop dots and blanks at the end of a
name; done anyway where the output folder is on
such a file system.</source>
        <translation>Sostituisce con _ i caratteri che FAT, exFAT e SMB
rifiutano (: &quot; &lt; &gt; ? * | \ e caratteri di
controllo) e toglie punti e spazi alla fine del
nome; avviene comunque se la cartella di output
è su un tale file system.</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation>Componente non installato.
Scaricalo e installalo dal nostro sito.</translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation>Elenco di conversione</translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation>Video da convertire; Spazio riproduce, Invio mostra le proprietà, F4 sceglie la traccia audio, Canc rimuove</translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation>Durata %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Video %1</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Dimensione %1</translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation>Traccia audio %1 di %2: %3</translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation>Nessuna traccia audio</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Stato %1</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 per cento</translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation>Elenco di conversione</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation>Rimuove %1 dall’elenco</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>EncoderOptionsDialog</name>
    <message>
        <source>Output Settings</source>
        <translation>Impostazioni di uscita</translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation>  Impostazioni audio  </translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation>Campionamento (Hz)</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Bitrate (kbps)</translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation>  Uscita  </translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation>Usa un fotogramma come copertina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation>Normalizza il volume (EBU R128, −16 LUFS)</translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation>Proprietà del file</translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation>Il contenitore del file e i suoi flussi</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Flusso video</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Fotogrammi al secondo</translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation>Profondità di colore</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Audio Stream %1</source>
        <translation>Flusso audio %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation>Sottotitoli %1</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>FilesList</name>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>impossibile leggere l’elenco «%1»: %2</translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation>Scegli cartella</translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation>Impossibile aggiungere il file: %1</translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation>Un errore imprevisto ha interrotto l’aggiunta dei file.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basco</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalese</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croato</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estone</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Filippino</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galiziano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandese</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiano</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latino</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettone</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malese</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Norvegese bokmål</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Norvegese nynorsk</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persiano</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbo</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <source>The saved list could not be read (%1); it was moved to %2</source>
        <translation>Impossibile leggere l’elenco salvato (%1); è stato spostato in %2</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation>Impossibile leggere l’elenco salvato (%1)</translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation>1 video dell’elenco salvato non c’è più; è stato escluso</translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation>
            <numerusform>%n video dell’elenco salvato non c’è più; è stato escluso</numerusform>
            <numerusform>%n video dell’elenco salvato non ci sono più; sono stati esclusi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation>Aggiungi video</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Proprietà del file</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation>Opzioni encoder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Chiude l’applicazione</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop the preview</comment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Operazione in corso</translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation>Operazione in corso. Attendi…</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>Impossibile aprire il file della guida %1</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation>{ non chiusa nello schema del nome file</translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation>lo schema del nome file è vuoto</translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation>campo sconosciuto {%1} nello schema del nome file: consentiti %2</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>lo schema del nome file dà un nome vuoto</translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation>Il file di uscita esiste già</translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation>Il file di uscita esiste già. Vuoi sovrascriverlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Inserisci un nuovo nome</translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation>Applica a tutti i file</translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation>%1

Puoi cambiare l’azione predefinita nelle impostazioni del programma.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Where the preview plays, in percent of the video</source>
        <translation>Posizione dell’anteprima, in percentuale del video</translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation>Tempo dell’anteprima</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation>Immagine del video selezionato durante la riproduzione</translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation>Formati di uscita</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation>Profili del formato scelto; Invio ne sceglie uno</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Original audio (no re-encoding)</source>
        <translation>Audio originale (senza ricodifica)</translation>
    </message>
    <message>
        <source>CD quality</source>
        <translation>Qualità CD</translation>
    </message>
    <message>
        <source>For Mobile Devices</source>
        <translation>Per dispositivi mobili</translation>
    </message>
    <message>
        <source>FM Radio Quality</source>
        <translation>Qualità radio FM</translation>
    </message>
    <message>
        <source>Voice Recordings</source>
        <translation>Registrazioni vocali</translation>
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
        <translation>FLAC senza perdita</translation>
    </message>
    <message>
        <source>Lossless FLAC 24-bit</source>
        <translation>FLAC senza perdita 24 bit</translation>
    </message>
    <message>
        <source>Opus voice 48 kbps</source>
        <translation>Opus voce 48 kbps</translation>
    </message>
    <message>
        <source>Bit-exact copy</source>
        <translation>Copia bit per bit</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Come la sorgente</translation>
    </message>
    <message>
        <source>rate and channels</source>
        <translation>frequenza e canali</translation>
    </message>
    <message>
        <source>source rate</source>
        <translation>frequenza della sorgente</translation>
    </message>
    <message>
        <source>source channels</source>
        <translation>canali della sorgente</translation>
    </message>
    <message>
        <source>CD Quality</source>
        <translation>Qualità CD</translation>
    </message>
    <message>
        <source>FLAC, source depth (float: 24-bit, not identical)</source>
        <translation>FLAC, profondità della sorgente (virgola mobile: 24 bit, non identico)</translation>
    </message>
    <message>
        <source>FLAC 24-bit (float: not identical)</source>
        <translation>FLAC 24 bit (virgola mobile: non identico)</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ffmpeg not found</source>
        <translation>ffmpeg non trovato</translation>
    </message>
    <message>
        <source>ffmpeg ended with exit code %1</source>
        <translation>ffmpeg è terminato con il codice di uscita %1</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <extracomment>%1 is the command line, %2 the system&apos;s error number.</extracomment>
        <translation>Impossibile eseguire %1: %2</translation>
    </message>
    <message>
        <source>Cannot execute empty command-line</source>
        <translation>Impossibile eseguire una riga di comando vuota</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disco pieno</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>quota disco superata</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>errore imprevisto</translation>
    </message>
    <message>
        <source>conversion failed</source>
        <translation>conversione non riuscita</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>l’encoder non ha scritto nulla</translation>
    </message>
    <message>
        <source>could not write the tags: %1</source>
        <translation>impossibile scrivere i tag: %1</translation>
    </message>
    <message>
        <source>%1: no scratch folder</source>
        <extracomment>%1 is the folder of temporary files.</extracomment>
        <translation>%1: nessuna cartella temporanea</translation>
    </message>
    <message>
        <source>cannot read the output</source>
        <translation>impossibile leggere il file di uscita</translation>
    </message>
    <message>
        <source>no audio stream in the output</source>
        <translation>nessun flusso audio nel file di uscita</translation>
    </message>
    <message>
        <source>the output holds %1 audio streams</source>
        <translation>il file di uscita contiene %1 flussi audio</translation>
    </message>
    <message>
        <source>output is %1, expected %2</source>
        <extracomment>%1 and %2 are codec names (&quot;mp3&quot;, &quot;opus&quot;).</extracomment>
        <translation>l’uscita è %1, atteso %2</translation>
    </message>
    <message>
        <source>the video&apos;s sound ends at %1 of %2; the video file may be cut</source>
        <extracomment>%1 and %2 are times (&quot;0:00:05 of 0:00:10&quot;).</extracomment>
        <translation>l’audio del video finisce a %1 di %2; il file video potrebbe essere troncato</translation>
    </message>
    <message>
        <source>no audio in the output</source>
        <translation>nessun audio nel file di uscita</translation>
    </message>
    <message>
        <source>the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels</source>
        <translation>l’uscita ha %1 Hz e %2 canali, la sorgente %3 Hz e %4 canali</translation>
    </message>
    <message>
        <source>the output&apos;s samples at %1 cannot be matched with the source&apos;s</source>
        <extracomment>%1 is a time in the track.</extracomment>
        <translation>i campioni dell’uscita a %1 non corrispondono a quelli della sorgente</translation>
    </message>
    <message>
        <source>the output&apos;s samples differ from the source&apos;s at %1 (channel %2)</source>
        <extracomment>%1 is a time in the track, %2 a channel number.</extracomment>
        <translation>i campioni dell’uscita differiscono da quelli della sorgente a %1 (canale %2)</translation>
    </message>
    <message>
        <source>no audio track</source>
        <translation>nessuna traccia audio</translation>
    </message>
    <message>
        <source>no audio track %1</source>
        <extracomment>%1 is the number of the audio track asked for.</extracomment>
        <translation>nessuna traccia audio %1</translation>
    </message>
    <message>
        <source>output exists</source>
        <translation>il file di uscita esiste</translation>
    </message>
    <message>
        <source>output appeared meanwhile</source>
        <translation>il file di uscita è comparso nel frattempo</translation>
    </message>
    <message>
        <source>the output would replace the input</source>
        <translation>il file di uscita sostituirebbe quello di ingresso</translation>
    </message>
    <message>
        <source>the video&apos;s folder lies outside the added folder</source>
        <translation>la cartella del video è fuori dalla cartella aggiunta</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>lo schema del nome file dà un nome vuoto</translation>
    </message>
    <message>
        <source>the video&apos;s name gives no folder name</source>
        <translation>il nome del video non dà alcun nome di cartella</translation>
    </message>
    <message>
        <source>the output is gone</source>
        <translation>il file di uscita non c’è più</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>la cartella di destinazione non esiste</translation>
    </message>
    <message>
        <source>the output would go outside the output folder</source>
        <translation>il file di uscita finirebbe fuori dalla cartella di destinazione</translation>
    </message>
    <message>
        <source>the folder %1 leads outside the output folder</source>
        <translation>la cartella %1 porta fuori dalla cartella di destinazione</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <extracomment>%2 is the system&apos;s error text.</extracomment>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>percorso troppo lungo</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>impossibile scrivere il file di uscita: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nessun file di uscita</translation>
    </message>
    <message>
        <source>the output name is taken by a folder</source>
        <translation>il nome del file di uscita è occupato da una cartella</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>non è un file video</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>not a readable video</source>
        <translation>video non leggibile</translation>
    </message>
    <message>
        <source>could not add the file</source>
        <translation>impossibile aggiungere il file</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <extracomment>%1 is the number of an audio track, %2 why its file failed.</extracomment>
        <translation>traccia %1: %2</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <extracomment>%1 is the number of a chapter, %2 why its file failed.</extracomment>
        <translation>capitolo %1: %2</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>capitolo %1</translation>
    </message>
    <message>
        <source>chapter %1 &quot;%2&quot;</source>
        <extracomment>%1 is the chapter&apos;s number, %2 its title.</extracomment>
        <translation>capitolo %1 «%2»</translation>
    </message>
    <message>
        <source>%1: starts after the end of the video, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: inizia dopo la fine del video, saltato</translation>
    </message>
    <message>
        <source>%1: empty, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: vuoto, saltato</translation>
    </message>
    <message>
        <source>%1: starts with the next chapter, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: inizia insieme al capitolo successivo, saltato</translation>
    </message>
    <message>
        <source>%1: overlaps the next chapter, cut where that starts</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: si sovrappone al capitolo successivo, tagliato dove questo inizia</translation>
    </message>
    <message>
        <source>%1: runs past the end of the video, cut there</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: va oltre la fine del video, tagliato lì</translation>
    </message>
    <message>
        <source>%1: no known end, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: fine sconosciuta, saltato</translation>
    </message>
    <message>
        <source>subtitles not read: %1</source>
        <extracomment>%1 is FFmpeg&apos;s error text.</extracomment>
        <translation>sottotitoli non letti: %1</translation>
    </message>
    <message>
        <source>no lyrics: the subtitles are pictures (%1), not text</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>nessun testo: i sottotitoli sono immagini (%1), non testo</translation>
    </message>
    <message>
        <source>no lyrics: no decoder for the %1 subtitles</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>nessun testo: nessun decodificatore per i sottotitoli %1</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded: %2</source>
        <extracomment>%1 is a subtitle format&apos;s name, %2 FFmpeg&apos;s error text.</extracomment>
        <translation>nessun testo: impossibile decodificare i sottotitoli %1: %2</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>nessun testo: impossibile decodificare i sottotitoli %1</translation>
    </message>
    <message>
        <source>no .lrc written: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>nessun .lrc scritto: %1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
    <message>
        <source>not a list file</source>
        <translation>non è un file di elenco</translation>
    </message>
    <message>
        <source>made by a newer version of the program (format %1)</source>
        <translation>creato da una versione più recente del programma (formato %1)</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>il file è danneggiato</translation>
    </message>
    <message>
        <source>cannot sync the folder</source>
        <translation>impossibile sincronizzare la cartella</translation>
    </message>
    <message>
        <source>not a journal of this version</source>
        <translation>non è un diario di questa versione</translation>
    </message>
    <message>
        <source>a damaged entry</source>
        <translation>una voce danneggiata</translation>
    </message>
    <message>
        <source>another run is converting it</source>
        <translation>un'altra esecuzione lo sta convertendo</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>il file supera %1 MB</translation>
    </message>
    <message>
        <source>the video made the reader crash</source>
        <translation>il video ha mandato in crash il lettore</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between two reasons or notes about one file.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 before it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: include il suono da %2 a %3 che lo precede</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 after it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: include il suono da %2 a %3 che lo segue</translation>
    </message>
    <message>
        <source>the sound from %1 to %2 lies in no chapter: a file of its own</source>
        <extracomment>%1 and %2 are times in the video.</extracomment>
        <translation>il suono da %1 a %2 non è in alcun capitolo: un file a sé</translation>
    </message>
    <message>
        <source>the output&apos;s sound lasts %1, longer than the %2 asked for</source>
        <extracomment>%1 and %2 are lengths (&quot;0:00:05.2&quot;).</extracomment>
        <translation>il suono dell&apos;output dura %1, più dei %2 richiesti</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>Ready!</source>
        <translation>Pronto!</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Senza audio</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>In corso…</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Not identical</source>
        <translation>Non identico</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>free-quillstone: &apos;%1&apos; is not a folder</source>
        <translation>free-quillstone: «%1» non è una cartella</translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation>free-quillstone: la cartella di destinazione «%1» non esiste</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pagine delle impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Tracce audio</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation>Salva nella cartella del file originale</translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation>Apri la cartella di destinazione alla fine</translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation>Includi le sottocartelle. Il convertitore cercherà file audio in tutte le sottocartelle.</translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation>Chiedi prima di sovrascrivere i file</translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation>Cerca aggiornamenti all’avvio</translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation>Accetta tutti i formati video comuni</translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation>Ripristina l’elenco all’avvio</translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation>Conversioni simultanee</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation>Scrive ogni file audio accanto al suo video invece che nella cartella di destinazione.</translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation>Mostra la cartella di destinazione nel gestore file al termine di una conversione.</translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation>«Aggiungi cartella» aggiunge anche i video di tutte le sottocartelle.</translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation>Chiede prima di sostituire un file audio esistente; altrimenti viene sovrascritto.</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation>Cerca una versione più recente del programma all’avvio.</translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation>Accetta tutti i tipi di video comuni (MP4, WebM e altri) quando si aggiungono file e cartelle; altrimenti solo file AVI, DivX, MPEG, M4V, WMV, ASF, MKV e MOV.</translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation>Ripristina l’elenco di conversione con lo stato di ogni video quando il programma si riavvia, anche dopo un arresto anomalo; i video convertiti non vengono convertiti due volte.</translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation>Quanti file vengono convertiti contemporaneamente. Auto ne avvia uno per core del processore.</translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Mantieni la struttura delle cartelle</translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation>L’audio di un video trovato in una cartella aggiunta va nelle stesse sottocartelle della cartella di destinazione in cui si trova il video sotto la cartella aggiunta.</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nome del file di uscita</translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation>Come vengono chiamati i file audio: {name} è il nome del file video; {title}, {artist}, {album}, {date}, {track} e {lang} vengono dai tag del video, e un campo che manca al video viene omesso con i suoi separatori.</translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation>Campi: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versione %1 (%2)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation>La nuova lingua si applica al prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation>La lingua dei testi del programma. «Lingua di sistema» segue la lingua del desktop se il programma la prevede, altrimenti l’inglese.</translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation>Colori chiari o scuri. «Sistema» segue la scelta del desktop e cambia con essa.</translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation>Lingue audio preferite</translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation>Ogni traccia audio in un file proprio</translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation>Un video aggiunto all’elenco parte con la sua prima traccia audio nella prima di queste lingue che possiede (codici ISO 639 o nomi inglesi, separati da virgole), altrimenti con la traccia predefinita. Commenti e tracce per ipovedenti o non udenti vengono saltati.</translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation>Converte ogni traccia audio di un video in un file proprio, chiamato secondo la lingua o il numero della traccia; si scrivono tutti i file di un video o nessuno.</translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation>%1: usa codici ISO 639 o nomi inglesi.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Dividi per capitoli</translation>
    </message>
    <message>
        <source>Lyrics from subtitles</source>
        <translation>Testi dai sottotitoli</translation>
    </message>
    <message>
        <source>Names for FAT and exFAT storage</source>
        <translation>Nomi per memorie FAT ed exFAT</translation>
    </message>
    <message>
        <source>Replaces the characters that memory cards, phones, car stereos and Windows shares refuse (: &quot; &lt; &gt; ? * | \) with _ in the names of the audio files. Where the output folder is on such storage this is done anyway.</source>
        <translation>Sostituisce con _ nei nomi dei file audio i caratteri che schede di memoria, telefoni, autoradio e condivisioni Windows rifiutano (: &quot; &lt; &gt; ? * | \). Se la cartella di output si trova su un tale supporto, avviene comunque.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); use --automate to convert without a window</source>
        <translation>free-quillstone: impossibile aprire un display (DISPLAY o WAYLAND_DISPLAY è impostata?); usa --automate per convertire senza finestra</translation>
    </message>
    <message>
        <source>free-quillstone: this build has no window; use --automate to convert without one</source>
        <translation>free-quillstone: questa build non ha finestre; usa --automate per convertire senza</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>lingua sconosciuta «%1»</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation>Impossibile scaricare le informazioni sulla versione da: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation>È disponibile una nuova versione %1 di questo programma%3su %2%3Vuoi scaricarla ora?</translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation>Hai già l’ultima versione %1 di questo programma</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation>File video (%1);;File AVI (*.avi);;File DivX (*.div *.divx);;File MPEG (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;File Matroska (*.mkv);;File QuickTime (*.mov);;Altri file video (%2)</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>  Adding Video Files...</source>
        <translation>  Aggiunta dei file video…</translation>
    </message>
</context>
<context>
    <name>WatchJournal</name>
    <message>
        <source>another watcher already watches these folders (%1 is locked)</source>
        <translation>un’altra istanza sorveglia già queste cartelle (%1 è bloccato)</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>impossibile bloccare %1</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal could not be read (%1); it was moved to %2</source>
        <translation>free-quillstone: impossibile leggere il diario di sorveglianza (%1); è stato spostato in %2</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 could not be read (%2)</source>
        <translation>free-quillstone: impossibile leggere il diario di sorveglianza %1 (%2)</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 is written again</source>
        <translation>free-quillstone: il diario di sorveglianza %1 viene riscritto</translation>
    </message>
    <message>
        <source>free-quillstone: cannot write the watch journal %1: %2; trying again later</source>
        <translation>free-quillstone: impossibile scrivere il diario di sorveglianza %1: %2; nuovo tentativo più tardi</translation>
    </message>
</context>
<context>
    <name>WatchRun</name>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>la cartella di destinazione «%1» non esiste</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is gone; it is watched again when it is back</source>
        <translation>free-quillstone: la cartella sorvegliata %1 è sparita; sarà di nuovo sorvegliata quando tornerà</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is back</source>
        <translation>free-quillstone: la cartella sorvegliata %1 è tornata</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 now leads to %2; it is watched there</source>
        <translation>free-quillstone: la cartella sorvegliata %1 ora porta a %2; viene sorvegliata lì</translation>
    </message>
    <message>
        <source>free-quillstone: %1 changed after it was converted; its output is made again</source>
        <translation>free-quillstone: %1 è cambiato dopo la conversione; il suo file in uscita viene rifatto</translation>
    </message>
    <message>
        <source>free-quillstone: watching %1</source>
        <translation>free-quillstone: sorveglianza di %1</translation>
    </message>
    <message>
        <source>cannot watch folders: %1</source>
        <translation>impossibile sorvegliare le cartelle: %1</translation>
    </message>
</context>
</TS>
