<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation>free-quillstone: keine Dateien oder Ordner zum Umwandeln</translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation>free-quillstone: das Protokoll %1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation>Umgewandelt: %1, übersprungen: %2, fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation>Der Ausgabeordner existiert nicht! Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation>Die Umwandlungsliste ist leer. Bitte fügen Sie Dateien hinzu, bevor Sie die Umwandlung starten.</translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation>Die Umwandlung läuft bereits</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Vorgang läuft</translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation>Umwandlung vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation>Umwandlung abgeschlossen</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <translation>%1× Echtzeit</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>noch etwa %1</translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation>Fortschritt der Umwandlung</translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation>Geschwindigkeit und Restzeit der Umwandlung</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation>Format und Voreinstellung der Audiodateien; Leertaste oder F4 wählt andere</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation>Wohin die Audiodateien kommen; F4 oder Alt+Unten wählt einen Ordner</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Folgen Sie uns</translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation>Folgen Sie uns auf Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Folgen Sie uns auf Twitter</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation>Die genannten Dateien und Ordner umwandeln, dann
beenden; braucht keinen Bildschirm.</translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation>Die Audiodateien in &lt;dir&gt; schreiben.</translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation>Jede Audiodatei neben ihr Video schreiben.</translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation>Auch Videos aus Unterordnern genannter Ordner
nehmen.</translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation>Die Ordnerstruktur beibehalten: Der Ton eines
Videos aus einem genannten Ordner kommt in die
gleichen Unterordner des Ausgabeordners.</translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation>Name der Ausgabedatei aus Name und Tags des Videos,
z. B. &apos;{artist} - {title}&apos;; Felder: {name} (die
Vorgabe), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation>Die Voreinstellung mit diesem Namen verwenden
(Groß-/Kleinschreibung egal).</translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation>Ausgabeformat: %1.</translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation>Audio-Codec des Formats.</translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation>Abtastrate, oder source: die der Quelle (die
nächste, die das Format schreiben kann).</translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation>Bitrate.</translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation>Kanäle: mono, stereo, 5.1, 7.1, oder source: die
der Quelle (MP3 höchstens Stereo).</translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation>Tonspur jedes Videos, ab 1 gezählt.</translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation>Die erste Tonspur in der ersten dieser Sprachen
nehmen, die ein Video hat (ISO-639-Codes oder
englische Namen, durch Kommas getrennt: jpn,eng);
sonst die Standardspur. Kommentare und Spuren für
Seh- oder Hörbehinderte werden übergangen.
-t gewinnt, wenn beide angegeben sind.</translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation>Jede Tonspur eines Videos in eine eigene Datei,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (oder &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
alle Dateien eines Videos bleiben oder keine; -t und
--track-lang wirken dann nicht.</translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation>Wenn eine Ausgabe existiert: ask, skip, overwrite,
rename oder verify: nur überspringen, wenn sie den
ganzen Ton des Videos enthält, sonst neu umwandeln.</translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation>Gleichzeitige Umwandlungen, 1 bis 256;
0 = eine pro Kern.</translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation>Nur Fehlschläge ausgeben.</translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation>Auch die in &lt;file&gt; genannten Dateien und Ordner
nehmen, einer pro Zeile (- liest die Standard-
eingabe); leere Zeilen werden übergangen, ein CR
am Zeilenende gehört nicht zum Namen.</translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation>Namen in der Liste von --files-from enden mit NUL
statt mit einem Zeilenende (find -print0); die
Berichtszeilen Done:, Skipped: und Failed: enden
mit NUL.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation>Ein JSON-Objekt pro Zeile auf stdout für jede
Eingabe, dann ein Objekt mit der Bilanz; andere
Zeilen gehen nach stderr.</translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation>Die gleichen JSON-Zeilen an &lt;file&gt; anhängen
(gleichzeitige Läufe dürfen sie teilen).</translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation>Ausgeben, was in welche Datei umgewandelt würde;
nichts umwandeln und nichts schreiben.</translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation>Die gespeicherten Einstellungen weder lesen noch
schreiben; Ausgabeordner ist dann der aktuelle,
sofern nicht -o.</translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation>Das Fenster mit leerer Liste starten und die
gespeicherte Liste unverändert lassen.</translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation>Die ffmpeg-Ausgabe jeder fehlgeschlagenen Datei
als &lt;dir&gt;/&lt;name&gt;.log aufbewahren.</translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation>Ende der Optionen; jedes folgende Argument ist eine
Datei oder ein Ordner.</translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation>Aufruf: free-quillstone [Optionen] [Dateien und Ordner …]
        free-quillstone /AUTOMATE [Dateien und Ordner …]
Holt den Ton aus Videodateien und speichert ihn als Audiodateien.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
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
        <translation>Optionen gelten nur für diesen Lauf; sie werden nie gespeichert.
Exit-Status: 0 alles umgewandelt oder übersprungen, 1 nichts umzuwandeln,
2 eine Eingabe ist fehlerhaft (kein Video, kein Ton, unlesbar, eine
verlustfreie Ausgabe nicht identisch: ein neuer Versuch hilft nicht; auch
wenn beide Arten von Fehlern auftraten), 75 unterbrochen, ein Encoder
beendet, ein Schreibfehler oder die Platte voll (ein neuer Versuch kann
helfen), 64 falsche Befehlszeile.
</translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation>ungültige Spur „%1“: geben Sie eine Zahl ab 1 an</translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation>ungültiges track-lang: %1: geben Sie ISO-639-Codes oder englische Sprachnamen an</translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation>ungültiges jobs „%1“: erlaubt sind 0 (einer pro Kern) bis %2</translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation>ungültiges on-exists „%1“: erlaubt sind %2</translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation>free-quillstone: %1
„free-quillstone --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation>unbekannte Voreinstellung „%1“: erlaubt sind %2</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation>unbekanntes Format „%1“: erlaubt sind %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation>Voreinstellung „%1“ ist keine %2-Voreinstellung</translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation>unbekannter Codec „%1“ für %2: erlaubt sind %3</translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation>ungültiges %1 „%2“ für %3: erlaubt sind %4</translation>
    </message>
    <message>
        <source>A video with chapters gives one file per chapter,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (or as --name
says when it uses {chapter} or {chapter_title}),
tagged track n/total; all of a video&apos;s files are
kept, or none. Not with --all-tracks.</source>
        <translation>Ein Video mit Kapiteln ergibt eine Datei pro Kapitel,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (oder wie es
--name vorgibt, wenn es {chapter} oder
{chapter_title} nutzt), getaggt als Titel n/gesamt;
alle Dateien eines Videos bleiben oder keine.
Nicht mit --all-tracks.</translation>
    </message>
    <message>
        <source>From a text subtitle track (the audio track&apos;s
language, else the default, else the first):
a synced &lt;name&gt;.lrc beside each file and the
text as its lyrics tag (not in WAV).</source>
        <translation>Aus einer Text-Untertitelspur (Sprache der Tonspur,
sonst die Standardspur, sonst die erste): eine
synchronisierte &lt;name&gt;.lrc neben jeder Datei und
der Text als deren Liedtext-Tag (nicht in WAV).</translation>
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
        <translation>Die genannten Ordner überwachen (mit -r auch ihre
Unterordner) und jedes darin erscheinende Video
umwandeln, sobald es vollständig ist, bis zum Stopp
(SIGTERM, SIGINT, SIGHUP); inzwischen gekommene
Dateien werden beim Start umgewandelt. Ein Journal
in $XDG_STATE_HOME/free-quillstone hält fest, was
umgewandelt wurde oder fehlschlug: nichts wird
zweimal umgewandelt, ein fehlgeschlagenes Video
wird erneut versucht, sobald es sich geändert hat.
Braucht keinen Bildschirm.
Als systemd-Benutzerdienst:
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
(Optionen in ~/.config/free-quillstone/watch.env).</translation>
    </message>
    <message>
        <source>With --watch: a video is complete when its size
and time stayed the same this long and no writer
holds it (default 3).</source>
        <translation>Mit --watch: Ein Video ist vollständig, wenn Größe
und Zeitstempel so lange gleich blieben und kein
Programm es zum Schreiben offen hat (Vorgabe 3).</translation>
    </message>
    <message>
        <source>With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above
for what failed while watching, 1 the folders cannot be watched.
</source>
        <translation>Mit --watch: 0 durch ein Signal beendet, ohne Fehlschlag, 2 oder 75 wie oben
für das, was beim Überwachen fehlschlug, 1 die Ordner können nicht überwacht
werden.
</translation>
    </message>
    <message>
        <source>--split-chapters and --all-tracks cannot be combined</source>
        <translation>--split-chapters und --all-tracks können nicht kombiniert werden</translation>
    </message>
    <message>
        <source>invalid settle &apos;%1&apos;: give seconds from 0 to 3600</source>
        <translation>ungültiges settle „%1“: geben Sie Sekunden von 0 bis 3600 an</translation>
    </message>
    <message>
        <source>--settle needs --watch</source>
        <translation>--settle braucht --watch</translation>
    </message>
    <message>
        <source>--watch cannot be combined with %1</source>
        <translation>--watch kann nicht mit %1 kombiniert werden</translation>
    </message>
    <message>
        <source>--watch needs the folders to watch</source>
        <translation>--watch braucht die zu überwachenden Ordner</translation>
    </message>
    <message>
        <source>--watch: &apos;%1&apos; is not a folder</source>
        <translation>--watch: „%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>Replace the characters FAT, exFAT and SMB storage
refuses (: &quot; &lt; &gt; ? * | \ and control characters)
with _ and drop dots and blanks at the end of a
name; done anyway where the output folder is on
such a file system.</source>
        <translation>Ersetzt die Zeichen, die FAT-, exFAT- und SMB-
Speicher ablehnen (: &quot; &lt; &gt; ? * | \ und
Steuerzeichen), durch _ und entfernt Punkte und
Leerzeichen am Ende eines Namens; geschieht ohnehin,
wo der Ausgabeordner auf einem solchen
Dateisystem liegt.</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation>Komponente nicht installiert.
Bitte laden Sie sie von unserer Website herunter und installieren Sie sie.</translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation>Umwandlungsliste</translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation>Umzuwandelnde Videos; Leertaste spielt ab, Eingabe zeigt die Eigenschaften, F4 wählt die Tonspur, Entf entfernt</translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation>Dauer %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Video %1</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Größe %1</translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation>Tonspur %1 von %2: %3</translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation>Keine Tonspur</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation>Umwandlungsliste</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation>Entfernt %1 aus der Liste</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>EncoderOptionsDialog</name>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation>  Audioeinstellungen  </translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation>Abtastrate (Hz)</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Bitrate (kbit/s)</translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation>  Ausgabe  </translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation>Ein Videobild als Cover verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation>Lautheit normalisieren (EBU R128, −16 LUFS)</translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation>Container der Datei und ihre Datenströme</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Videostrom</translation>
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
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation>Farbtiefe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Audio Stream %1</source>
        <translation>Audiostrom %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation>Untertitel %1</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>FilesList</name>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>die Liste „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation>Datei konnte nicht hinzugefügt werden: %1</translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation>Ein unerwarteter Fehler hat das Hinzufügen von Dateien beendet.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskisch</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latein</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Norwegisch (Bokmål)</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Norwegisch (Nynorsk)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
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
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <source>The saved list could not be read (%1); it was moved to %2</source>
        <translation>Die gespeicherte Liste konnte nicht gelesen werden (%1); sie wurde nach %2 verschoben</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation>Die gespeicherte Liste konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation>1 Video der gespeicherten Liste ist nicht mehr da; es wurde weggelassen</translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation>
            <numerusform>%n Video der gespeicherten Liste ist nicht mehr da; es wurde weggelassen</numerusform>
            <numerusform>%n Videos der gespeicherten Liste sind nicht mehr da; sie wurden weggelassen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation>Video hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation>Encoder-Optionen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop the preview</comment>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Vorgang läuft</translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation>Vorgang läuft. Bitte warten …</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation>nicht geschlossene { im Dateinamensmuster</translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation>das Dateinamensmuster ist leer</translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation>unbekanntes Feld {%1} im Dateinamensmuster: erlaubt sind %2</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>das Dateinamensmuster ergibt einen leeren Namen</translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation>Ausgabedatei existiert bereits</translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation>Die Ausgabedatei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Neuen Namen eingeben</translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation>Aktion auf alle Dateien anwenden</translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation>%1

Die Standardaktion können Sie in den Programmeinstellungen ändern.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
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
        <translation>Wo die Vorschau spielt, in Prozent des Videos</translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation>Vorschauzeit</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation>Bild des gewählten Videos, während es spielt</translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation>Ausgabeformate</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation>Voreinstellungen des gewählten Formats; Eingabe übernimmt eine</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Original audio (no re-encoding)</source>
        <translation>Originalton (ohne Neukodierung)</translation>
    </message>
    <message>
        <source>CD quality</source>
        <translation>CD-Qualität</translation>
    </message>
    <message>
        <source>For Mobile Devices</source>
        <translation>Für Mobilgeräte</translation>
    </message>
    <message>
        <source>FM Radio Quality</source>
        <translation>UKW-Radioqualität</translation>
    </message>
    <message>
        <source>Voice Recordings</source>
        <translation>Sprachaufnahmen</translation>
    </message>
    <message>
        <source>DVD Audio</source>
        <translation>DVD-Audio</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>Audio-CD</translation>
    </message>
    <message>
        <source>FM Radio</source>
        <translation>UKW-Radio</translation>
    </message>
    <message>
        <source>Lossless FLAC</source>
        <translation>Verlustfreies FLAC</translation>
    </message>
    <message>
        <source>Lossless FLAC 24-bit</source>
        <translation>Verlustfreies FLAC 24 Bit</translation>
    </message>
    <message>
        <source>Opus voice 48 kbps</source>
        <translation>Opus Sprache 48 kbit/s</translation>
    </message>
    <message>
        <source>Bit-exact copy</source>
        <translation>Bitgenaue Kopie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Wie die Quelle</translation>
    </message>
    <message>
        <source>rate and channels</source>
        <translation>Abtastrate und Kanäle</translation>
    </message>
    <message>
        <source>source rate</source>
        <translation>Abtastrate der Quelle</translation>
    </message>
    <message>
        <source>source channels</source>
        <translation>Kanäle der Quelle</translation>
    </message>
    <message>
        <source>CD Quality</source>
        <translation>CD-Qualität</translation>
    </message>
    <message>
        <source>FLAC, source depth (float: 24-bit, not identical)</source>
        <translation>FLAC, Bittiefe der Quelle (Gleitkomma: 24 Bit, nicht identisch)</translation>
    </message>
    <message>
        <source>FLAC 24-bit (float: not identical)</source>
        <translation>FLAC 24 Bit (Gleitkomma: nicht identisch)</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ffmpeg not found</source>
        <translation>ffmpeg nicht gefunden</translation>
    </message>
    <message>
        <source>ffmpeg ended with exit code %1</source>
        <translation>ffmpeg endete mit Exit-Code %1</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <extracomment>%1 is the command line, %2 the system&apos;s error number.</extracomment>
        <translation>%1 konnte nicht ausgeführt werden: %2</translation>
    </message>
    <message>
        <source>Cannot execute empty command-line</source>
        <translation>Eine leere Befehlszeile kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>unerwarteter Fehler</translation>
    </message>
    <message>
        <source>conversion failed</source>
        <translation>Umwandlung fehlgeschlagen</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>der Encoder hat nichts geschrieben</translation>
    </message>
    <message>
        <source>could not write the tags: %1</source>
        <translation>die Tags konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1: no scratch folder</source>
        <extracomment>%1 is the folder of temporary files.</extracomment>
        <translation>%1: kein Ordner für temporäre Dateien</translation>
    </message>
    <message>
        <source>cannot read the output</source>
        <translation>die Ausgabedatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>no audio stream in the output</source>
        <translation>kein Audiostream in der Ausgabedatei</translation>
    </message>
    <message>
        <source>the output holds %1 audio streams</source>
        <translation>die Ausgabedatei enthält %1 Audiostreams</translation>
    </message>
    <message>
        <source>output is %1, expected %2</source>
        <extracomment>%1 and %2 are codec names (&quot;mp3&quot;, &quot;opus&quot;).</extracomment>
        <translation>Ausgabe ist %1, erwartet war %2</translation>
    </message>
    <message>
        <source>the video&apos;s sound ends at %1 of %2; the video file may be cut</source>
        <extracomment>%1 and %2 are times (&quot;0:00:05 of 0:00:10&quot;).</extracomment>
        <translation>der Ton des Videos endet bei %1 von %2; die Videodatei ist vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>no audio in the output</source>
        <translation>kein Ton in der Ausgabedatei</translation>
    </message>
    <message>
        <source>the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels</source>
        <translation>die Ausgabe hat %1 Hz und %2 Kanäle, die Quelle %3 Hz und %4 Kanäle</translation>
    </message>
    <message>
        <source>the output&apos;s samples at %1 cannot be matched with the source&apos;s</source>
        <extracomment>%1 is a time in the track.</extracomment>
        <translation>die Samples der Ausgabe bei %1 lassen sich denen der Quelle nicht zuordnen</translation>
    </message>
    <message>
        <source>the output&apos;s samples differ from the source&apos;s at %1 (channel %2)</source>
        <extracomment>%1 is a time in the track, %2 a channel number.</extracomment>
        <translation>die Samples der Ausgabe weichen bei %1 von denen der Quelle ab (Kanal %2)</translation>
    </message>
    <message>
        <source>no audio track</source>
        <translation>keine Tonspur</translation>
    </message>
    <message>
        <source>no audio track %1</source>
        <extracomment>%1 is the number of the audio track asked for.</extracomment>
        <translation>keine Tonspur %1</translation>
    </message>
    <message>
        <source>output exists</source>
        <translation>Ausgabedatei existiert</translation>
    </message>
    <message>
        <source>output appeared meanwhile</source>
        <translation>Ausgabedatei ist inzwischen entstanden</translation>
    </message>
    <message>
        <source>the output would replace the input</source>
        <translation>die Ausgabedatei würde die Eingabedatei ersetzen</translation>
    </message>
    <message>
        <source>the video&apos;s folder lies outside the added folder</source>
        <translation>der Ordner des Videos liegt außerhalb des hinzugefügten Ordners</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>das Dateinamensmuster ergibt einen leeren Namen</translation>
    </message>
    <message>
        <source>the video&apos;s name gives no folder name</source>
        <translation>aus dem Namen des Videos ergibt sich kein Ordnername</translation>
    </message>
    <message>
        <source>the output is gone</source>
        <translation>die Ausgabedatei ist nicht mehr da</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>der Ausgabeordner existiert nicht</translation>
    </message>
    <message>
        <source>the output would go outside the output folder</source>
        <translation>die Ausgabedatei läge außerhalb des Ausgabeordners</translation>
    </message>
    <message>
        <source>the folder %1 leads outside the output folder</source>
        <translation>der Ordner %1 führt aus dem Ausgabeordner hinaus</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <extracomment>%2 is the system&apos;s error text.</extracomment>
        <translation>der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>Pfad zu lang</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>die Ausgabedatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>keine Ausgabedatei</translation>
    </message>
    <message>
        <source>the output name is taken by a folder</source>
        <translation>der Name der Ausgabedatei ist durch einen Ordner belegt</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>keine Videodatei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>not a readable video</source>
        <translation>kein lesbares Video</translation>
    </message>
    <message>
        <source>could not add the file</source>
        <translation>die Datei konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <extracomment>%1 is the number of an audio track, %2 why its file failed.</extracomment>
        <translation>Tonspur %1: %2</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <extracomment>%1 is the number of a chapter, %2 why its file failed.</extracomment>
        <translation>Kapitel %1: %2</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>Kapitel %1</translation>
    </message>
    <message>
        <source>chapter %1 &quot;%2&quot;</source>
        <extracomment>%1 is the chapter&apos;s number, %2 its title.</extracomment>
        <translation>Kapitel %1 „%2“</translation>
    </message>
    <message>
        <source>%1: starts after the end of the video, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: beginnt nach dem Ende des Videos, übersprungen</translation>
    </message>
    <message>
        <source>%1: empty, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: leer, übersprungen</translation>
    </message>
    <message>
        <source>%1: starts with the next chapter, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: beginnt zugleich mit dem nächsten Kapitel, übersprungen</translation>
    </message>
    <message>
        <source>%1: overlaps the next chapter, cut where that starts</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: überschneidet sich mit dem nächsten Kapitel, an dessen Beginn abgeschnitten</translation>
    </message>
    <message>
        <source>%1: runs past the end of the video, cut there</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: reicht über das Ende des Videos hinaus, dort abgeschnitten</translation>
    </message>
    <message>
        <source>%1: no known end, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: kein bekanntes Ende, übersprungen</translation>
    </message>
    <message>
        <source>subtitles not read: %1</source>
        <extracomment>%1 is FFmpeg&apos;s error text.</extracomment>
        <translation>Untertitel nicht gelesen: %1</translation>
    </message>
    <message>
        <source>no lyrics: the subtitles are pictures (%1), not text</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>kein Liedtext: die Untertitel sind Bilder (%1), kein Text</translation>
    </message>
    <message>
        <source>no lyrics: no decoder for the %1 subtitles</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>kein Liedtext: kein Decoder für die %1-Untertitel</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded: %2</source>
        <extracomment>%1 is a subtitle format&apos;s name, %2 FFmpeg&apos;s error text.</extracomment>
        <translation>kein Liedtext: die %1-Untertitel lassen sich nicht decodieren: %2</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>kein Liedtext: die %1-Untertitel lassen sich nicht decodieren</translation>
    </message>
    <message>
        <source>no .lrc written: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>keine .lrc-Datei geschrieben: %1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>not a list file</source>
        <translation>keine Listendatei</translation>
    </message>
    <message>
        <source>made by a newer version of the program (format %1)</source>
        <translation>von einer neueren Version des Programms erstellt (Format %1)</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>cannot sync the folder</source>
        <translation>der Ordner kann nicht synchronisiert werden</translation>
    </message>
    <message>
        <source>not a journal of this version</source>
        <translation>kein Journal dieser Version</translation>
    </message>
    <message>
        <source>a damaged entry</source>
        <translation>ein beschädigter Eintrag</translation>
    </message>
    <message>
        <source>another run is converting it</source>
        <translation>ein anderer Lauf wandelt es gerade um</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the video made the reader crash</source>
        <translation>das Video hat das Lesen zum Absturz gebracht</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between two reasons or notes about one file.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 before it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: nimmt den Ton von %2 bis %3 davor auf</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 after it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: nimmt den Ton von %2 bis %3 danach auf</translation>
    </message>
    <message>
        <source>the sound from %1 to %2 lies in no chapter: a file of its own</source>
        <extracomment>%1 and %2 are times in the video.</extracomment>
        <translation>der Ton von %1 bis %2 liegt in keinem Kapitel: eine eigene Datei</translation>
    </message>
    <message>
        <source>the output&apos;s sound lasts %1, longer than the %2 asked for</source>
        <extracomment>%1 and %2 are lengths (&quot;0:00:05.2&quot;).</extracomment>
        <translation>der Ton der Ausgabe dauert %1, länger als die verlangten %2</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>Ready!</source>
        <translation>Bereit!</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>In Arbeit …</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Not identical</source>
        <translation>Nicht identisch</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>free-quillstone: &apos;%1&apos; is not a folder</source>
        <translation>free-quillstone: „%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation>free-quillstone: Ausgabeordner „%1“ existiert nicht</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Seiten der Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Tonspuren</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation>In den Ordner der Originaldatei umwandeln</translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation>Ausgabeordner nach Abschluss öffnen</translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation>Unterordner einbeziehen. Der Konverter sucht in allen Unterordnern nach Audiodateien.</translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation>Vor dem Überschreiben von Dateien fragen</translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation>Jedes gängige Videoformat annehmen</translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation>Liste beim Start wiederherstellen</translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation>Gleichzeitige Umwandlungen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation>Schreibt jede Audiodatei neben ihr Video statt in den Ausgabeordner.</translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation>Zeigt den Ausgabeordner im Dateimanager, wenn eine Umwandlung endet.</translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation>„Ordner hinzufügen“ fügt auch die Videos aller Unterordner hinzu.</translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation>Fragt, bevor eine vorhandene Audiodatei ersetzt wird; sonst wird sie überschrieben.</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation>Sucht beim Start nach einer neueren Version des Programms.</translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation>Nimmt beim Hinzufügen von Dateien und Ordnern jeden gängigen Videotyp (MP4, WebM und andere); sonst nur AVI-, DivX-, MPEG-, M4V-, WMV-, ASF-, MKV- und MOV-Dateien.</translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation>Bringt die Umwandlungsliste mit dem Stand jedes Videos zurück, wenn das Programm wieder startet, auch nach einem Absturz; umgewandelte Videos werden nicht zweimal umgewandelt.</translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation>Wie viele Dateien gleichzeitig umgewandelt werden. „Automatisch“ wandelt eine pro Prozessorkern um.</translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Ordnerstruktur beibehalten</translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation>Der Ton eines Videos aus einem hinzugefügten Ordner kommt in die gleichen Unterordner des Ausgabeordners, in denen das Video unter dem hinzugefügten Ordner liegt.</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Name der Ausgabedatei</translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation>Wie die Audiodateien heißen: {name} ist der Dateiname des Videos; {title}, {artist}, {album}, {date}, {track} und {lang} kommen aus den Tags des Videos, und ein Feld, das dem Video fehlt, entfällt samt seinen Trennzeichen.</translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation>Felder: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Programmstart.</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation>Die Sprache der Programmtexte. „Systemvorgabe“ folgt der Sprache des Desktops, wenn das Programm sie hat, sonst Englisch.</translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation>Helle oder dunkle Farben. „System“ folgt der Wahl des Desktops und wechselt mit ihr.</translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation>Bevorzugte Audiosprachen</translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation>Jede Tonspur in eine eigene Datei</translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation>Ein Video in der Liste beginnt mit seiner ersten Tonspur in der ersten dieser Sprachen, die es hat (ISO-639-Codes oder englische Namen, durch Kommas getrennt), sonst mit seiner Standardspur. Kommentare und Spuren für Seh- oder Hörbehinderte werden übergangen.</translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation>Wandelt jede Tonspur eines Videos in eine eigene Datei um, benannt nach Sprache oder Nummer der Spur; entweder werden alle Dateien eines Videos geschrieben oder keine.</translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation>%1: Verwenden Sie ISO-639-Codes oder englische Namen.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Nach Kapiteln teilen</translation>
    </message>
    <message>
        <source>Lyrics from subtitles</source>
        <translation>Liedtext aus Untertiteln</translation>
    </message>
    <message>
        <source>Names for FAT and exFAT storage</source>
        <translation>Namen für FAT- und exFAT-Speicher</translation>
    </message>
    <message>
        <source>Replaces the characters that memory cards, phones, car stereos and Windows shares refuse (: &quot; &lt; &gt; ? * | \) with _ in the names of the audio files. Where the output folder is on such storage this is done anyway.</source>
        <translation>Ersetzt in den Namen der Audiodateien die Zeichen, die Speicherkarten, Telefone, Autoradios und Windows-Freigaben ablehnen (: &quot; &lt; &gt; ? * | \), durch _. Liegt der Ausgabeordner auf einem solchen Speicher, geschieht das ohnehin.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); use --automate to convert without a window</source>
        <translation>free-quillstone: Anzeige kann nicht geöffnet werden (ist DISPLAY oder WAYLAND_DISPLAY gesetzt?); mit --automate wird ohne Fenster umgewandelt</translation>
    </message>
    <message>
        <source>free-quillstone: this build has no window; use --automate to convert without one</source>
        <translation>free-quillstone: diese Version hat kein Fenster; mit --automate wird ohne Fenster umgewandelt</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>unbekannte Sprache „%1“</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation>Die Versionsinformation konnte nicht heruntergeladen werden von: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation>Eine neue Version %1 dieses Programms%3ist verfügbar unter %2%3Möchten Sie sie jetzt herunterladen?</translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation>Sie haben bereits die neueste Version %1 dieses Programms</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation>Videodateien (%1);;AVI-Dateien (*.avi);;DivX-Dateien (*.div *.divx);;MPEG-Dateien (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska-Dateien (*.mkv);;QuickTime-Dateien (*.mov);;Andere Videodateien (%2)</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>  Adding Video Files...</source>
        <translation>  Videodateien werden hinzugefügt …</translation>
    </message>
</context>
<context>
    <name>WatchJournal</name>
    <message>
        <source>another watcher already watches these folders (%1 is locked)</source>
        <translation>diese Ordner werden bereits von einer anderen Instanz überwacht (%1 ist gesperrt)</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal could not be read (%1); it was moved to %2</source>
        <translation>free-quillstone: das Überwachungsjournal konnte nicht gelesen werden (%1); es wurde nach %2 verschoben</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 could not be read (%2)</source>
        <translation>free-quillstone: das Überwachungsjournal %1 konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 is written again</source>
        <translation>free-quillstone: das Überwachungsjournal %1 wird neu geschrieben</translation>
    </message>
    <message>
        <source>free-quillstone: cannot write the watch journal %1: %2; trying again later</source>
        <translation>free-quillstone: das Überwachungsjournal %1 kann nicht geschrieben werden: %2; neuer Versuch später</translation>
    </message>
</context>
<context>
    <name>WatchRun</name>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>Ausgabeordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is gone; it is watched again when it is back</source>
        <translation>free-quillstone: der überwachte Ordner %1 ist verschwunden; er wird wieder überwacht, sobald er zurück ist</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is back</source>
        <translation>free-quillstone: der überwachte Ordner %1 ist wieder da</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 now leads to %2; it is watched there</source>
        <translation>free-quillstone: der überwachte Ordner %1 führt jetzt zu %2; er wird dort überwacht</translation>
    </message>
    <message>
        <source>free-quillstone: %1 changed after it was converted; its output is made again</source>
        <translation>free-quillstone: %1 hat sich nach der Umwandlung geändert; seine Ausgabe wird neu erstellt</translation>
    </message>
    <message>
        <source>free-quillstone: watching %1</source>
        <translation>free-quillstone: %1 wird überwacht</translation>
    </message>
    <message>
        <source>cannot watch folders: %1</source>
        <translation>Ordner können nicht überwacht werden: %1</translation>
    </message>
</context>
</TS>
