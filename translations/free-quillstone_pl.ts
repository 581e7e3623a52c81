<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation>free-quillstone: brak plików lub katalogów do konwersji</translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation>free-quillstone: nie można zachować dziennika %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation>Przekonwertowano: %1, pominięto: %2, nieudane: %3</translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation>Katalog wyjściowy nie istnieje! Wybierz inny katalog.</translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation>Lista konwersji jest pusta. Dodaj pliki przed rozpoczęciem konwersji.</translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation>Konwersja została już rozpoczęta</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Operacja w toku</translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation>Proces konwersji przerwany przez użytkownika</translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation>Proces konwersji zakończony</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <translation>%1× czasu rzeczywistego</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>pozostało około %1</translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation>Postęp konwersji</translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation>Szybkość konwersji i pozostały czas</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format wyjściowy:</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format wyjściowy</translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation>Format i profil plików dźwiękowych; Spacja lub F4 wybiera inny</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Katalog wyjściowy:</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Wybierz katalog wyjściowy</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Katalog wyjściowy</translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation>Gdzie trafiają pliki dźwiękowe; F4 lub Alt+Dół wybiera katalog</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Obserwuj nas</translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation>Obserwuj nas na Facebooku</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Obserwuj nas na Twitterze</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Wybierz katalog</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation>Wypisuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Wypisuje wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation>Konwertuje podane pliki i katalogi, po czym kończy
działanie; nie wymaga ekranu.</translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation>Zapisuje pliki dźwiękowe w &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation>Zapisuje każdy plik dźwiękowy obok jego pliku wideo.</translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation>Pobiera też pliki wideo z podkatalogów podanych
katalogów.</translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation>Zachowuje strukturę katalogów: dźwięk wideo
znalezionego w podanym katalogu trafia do tych
samych podkatalogów katalogu wyjściowego.</translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation>Nazwa pliku wyjściowego z nazwy i znaczników wideo,
np. &apos;{artist} - {title}&apos;; pola: {name} (domyślne),
{title}, {artist}, {album}, {date}, {track},
{lang}, {chapter}, {chapter_title}.</translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation>Używa profilu o tej nazwie (wielkość liter bez
znaczenia).</translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation>Format: %1.</translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation>Kodek dźwięku dla formatu.</translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation>Częstotliwość próbkowania lub source: ta ze źródła
(najbliższa, jaką format może zapisać).</translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation>Przepływność.</translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation>Kanały: mono, stereo, 5.1, 7.1 lub source: te ze
źródła (MP3 najwyżej stereo).</translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation>Ścieżka dźwiękowa każdego wideo, licząc od 1.</translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation>Wybiera pierwszą ścieżkę dźwiękową w pierwszym
z tych języków, który ma wideo (kody ISO 639 lub
angielskie nazwy, rozdzielone przecinkami:
jpn,eng); w przeciwnym razie ścieżkę domyślną.
Komentarze i ścieżki dla osób niedowidzących lub
niedosłyszących są pomijane. -t ma pierwszeństwo,
gdy podano obie opcje.</translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation>Każda ścieżka dźwiękowa wideo do osobnego pliku,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (lub &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
zachowywane są wszystkie pliki danego wideo albo
żaden; -t i --track-lang nie mają wtedy znaczenia.</translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation>Gdy plik wyjściowy istnieje: ask, skip, overwrite,
rename lub verify: pomija go tylko wtedy, gdy
zawiera cały dźwięk wideo, a w przeciwnym razie
konwertuje ponownie.</translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation>Liczba jednoczesnych konwersji, od 1 do 256;
0 = jedna na rdzeń.</translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation>Wypisuje tylko błędy.</translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation>Pobiera też pliki i katalogi wymienione w &lt;file&gt;,
po jednym w wierszu (- czyta standardowe wejście);
puste wiersze są pomijane, znak CR na końcu
wiersza nie należy do nazwy.</translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation>Nazwy na liście --files-from kończą się znakiem
NUL zamiast końca wiersza (find -print0); wpisy
Done:, Skipped: i Failed: raportu kończą się
znakiem NUL.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation>Jeden obiekt JSON w wierszu na stdout dla każdego
wejścia, potem obiekt podsumowania; pozostałe
wiersze trafiają na stderr.</translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation>Dopisuje te same wiersze JSON do &lt;file&gt;
(jednoczesne uruchomienia mogą go współdzielić).</translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation>Wypisuje, co zostałoby przekonwertowane do
którego pliku; niczego nie konwertuje ani nie
zapisuje.</translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation>Nie odczytuje ani nie zapisuje przechowywanych
ustawień; katalogiem wyjściowym jest wtedy
bieżący, chyba że podano -o.</translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation>Otwiera okno z pustą listą, a zapisaną listę
pozostawia bez zmian.</translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation>Zachowuje wyjście ffmpeg każdego nieudanego pliku
jako &lt;dir&gt;/&lt;name&gt;.log.</translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation>Koniec opcji; każdy kolejny argument jest plikiem
lub katalogiem.</translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation>Użycie: free-quillstone [opcje] [pliki i katalogi…]
        free-quillstone /AUTOMATE [pliki i katalogi…]
Wydobywa dźwięk z plików wideo do plików dźwiękowych.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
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
        <translation>Opcje dotyczą tylko tego uruchomienia; nigdy nie są zapisywane.
Kod wyjścia: 0 wszystko przekonwertowane lub pominięte, 1 nic do konwersji,
2 błędne wejście (nie wideo, brak dźwięku, nieczytelne, wyjście bezstratne
nieidentyczne: ponowna próba nie pomoże; także gdy wystąpiły oba rodzaje
błędów), 75 przerwano, koder został zabity, zapis się nie powiódł lub dysk
się zapełnił (ponowna próba może pomóc), 64 błędny wiersz poleceń.
</translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation>nieprawidłowa ścieżka „%1”: podaj liczbę od 1</translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation>nieprawidłowe track-lang: %1: podaj kody ISO 639 lub angielskie nazwy języków</translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation>nieprawidłowe jobs „%1”: dozwolone od 0 (jedna na rdzeń) do %2</translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation>nieprawidłowe on-exists „%1”: dozwolone: %2</translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation>free-quillstone: %1
Polecenie „free-quillstone --help” wyświetli więcej informacji.
</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation>nieznany profil „%1”: dozwolone: %2</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation>nieznany format „%1”: dozwolone: %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation>profil „%1” nie jest profilem formatu %2</translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation>nieznany kodek „%1” dla %2: dozwolone: %3</translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation>nieprawidłowa wartość %1 „%2” dla %3: dozwolone: %4</translation>
    </message>
    <message>
        <source>A video with chapters gives one file per chapter,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (or as --name
says when it uses {chapter} or {chapter_title}),
tagged track n/total; all of a video&apos;s files are
kept, or none. Not with --all-tracks.</source>
        <translation>Wideo z rozdziałami daje jeden plik na rozdział,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (lub według
--name, gdy zawiera {chapter} lub {chapter_title}),
ze znacznikiem utworu n/łącznie; zachowywane są
wszystkie pliki danego wideo albo żaden. Nie działa
z --all-tracks.</translation>
    </message>
    <message>
        <source>From a text subtitle track (the audio track&apos;s
language, else the default, else the first):
a synced &lt;name&gt;.lrc beside each file and the
text as its lyrics tag (not in WAV).</source>
        <translation>Z tekstowej ścieżki napisów (w języku ścieżki
dźwiękowej, inaczej domyślnej, inaczej pierwszej):
zsynchronizowany plik &lt;name&gt;.lrc obok każdego
pliku oraz tekst w znaczniku tekstu utworu
(nie w WAV).</translation>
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
        <translation>Obserwuje podane katalogi (z -r także ich
podkatalogi) i konwertuje każde pojawiające się
w nich wideo, gdy jest już kompletne, aż do
zatrzymania (SIGTERM, SIGINT, SIGHUP); pliki, które
przybyły w międzyczasie, są konwertowane na
początku. Dziennik w
$XDG_STATE_HOME/free-quillstone przechowuje, co
przekonwertowano, a co się nie powiodło: nic nie
jest konwertowane dwa razy, nieudane wideo jest
ponawiane, gdy się zmieni. Nie wymaga ekranu.
Jako usługa użytkownika systemd:
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
(opcje w ~/.config/free-quillstone/watch.env).</translation>
    </message>
    <message>
        <source>With --watch: a video is complete when its size
and time stayed the same this long and no writer
holds it (default 3).</source>
        <translation>Z --watch: wideo jest kompletne, gdy jego rozmiar
i czas modyfikacji nie zmieniały się przez tyle
sekund i żaden proces go nie zapisuje
(domyślnie 3).</translation>
    </message>
    <message>
        <source>With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above
for what failed while watching, 1 the folders cannot be watched.
</source>
        <translation>Z --watch: 0 zatrzymano sygnałem bez nieudanych plików, 2 lub 75 jak
wyżej dla błędów podczas obserwacji, 1 nie można obserwować katalogów.
</translation>
    </message>
    <message>
        <source>--split-chapters and --all-tracks cannot be combined</source>
        <translation>nie można łączyć --split-chapters z --all-tracks</translation>
    </message>
    <message>
        <source>invalid settle &apos;%1&apos;: give seconds from 0 to 3600</source>
        <translation>nieprawidłowe settle „%1”: podaj liczbę sekund od 0 do 3600</translation>
    </message>
    <message>
        <source>--settle needs --watch</source>
        <translation>--settle wymaga --watch</translation>
    </message>
    <message>
        <source>--watch cannot be combined with %1</source>
        <translation>nie można łączyć --watch z %1</translation>
    </message>
    <message>
        <source>--watch needs the folders to watch</source>
        <translation>--watch wymaga katalogów do obserwowania</translation>
    </message>
    <message>
        <source>--watch: &apos;%1&apos; is not a folder</source>
        <translation>--watch: „%1” nie jest katalogiem</translation>
    </message>
    <message>
        <source>Replace the characters FAT, exFAT and SMB storage
refuses (: &quot; &lt; &gt; ? * | \ and control characters)
with _ and drop dots and blanks at the end of a
name; done anyway where the output folder is on
such a file system.</source>
        <translation>Zastępuje znakiem _ znaki odrzucane przez FAT,
exFAT i SMB (: &quot; &lt; &gt; ? * | \ i znaki sterujące)
oraz usuwa kropki i spacje na końcu nazwy;
dzieje się tak zawsze, gdy folder wyjściowy
leży na takim systemie plików.</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation>Składnik nie jest zainstalowany.
Pobierz go i zainstaluj z naszej strony.</translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation>Lista konwersji</translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation>Wideo do konwersji; Spacja odtwarza, Enter pokazuje właściwości, F4 wybiera ścieżkę dźwiękową, Delete usuwa</translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation>Czas trwania %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Wideo %1</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Rozmiar %1</translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation>Ścieżka dźwiękowa %1 z %2: %3</translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation>Brak ścieżki dźwiękowej</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Stan %1</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 procent</translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation>Lista konwersji</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation>Usuwa %1 z listy</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
</context>
<context>
    <name>EncoderOptionsDialog</name>
    <message>
        <source>Output Settings</source>
        <translation>Ustawienia wyjścia</translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation>  Ustawienia dźwięku  </translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Koder</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation>Częstotliwość próbkowania (Hz)</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Przepływność (kb/s)</translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation>  Wyjście  </translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation>Użyj klatki wideo jako okładki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation>Normalizuj głośność (EBU R128, −16 LUFS)</translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation>Otwórz katalog</translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation>Właściwości pliku</translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation>Kontener pliku i jego strumienie</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Wartości</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Strumień wideo</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Przepływność</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation>Głębia kolorów</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Audio Stream %1</source>
        <translation>Strumień dźwięku %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation>Napisy %1</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
</context>
<context>
    <name>FilesList</name>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>nie można odczytać listy „%1”: %2</translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation>Wybierz katalog</translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation>Nie można dodać pliku: %1</translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation>Nieoczekiwany błąd przerwał dodawanie plików.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskijski</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalski</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Kataloński</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorwacki</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estoński</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Filipiński</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicyjski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandzki</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonezyjski</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandzki</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Łaciński</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Łotewski</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litewski</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malajski</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Norweski (bokmål)</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Norweski (nynorsk)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Perski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbski</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamilski</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <source>The saved list could not be read (%1); it was moved to %2</source>
        <translation>Nie można odczytać zapisanej listy (%1); przeniesiono ją do %2</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation>Nie można odczytać zapisanej listy (%1)</translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation>1 plik wideo z zapisanej listy już nie istnieje; pominięto go</translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation>
            <numerusform>%n plik wideo z zapisanej listy już nie istnieje; pominięto go</numerusform>
            <numerusform>%n pliki wideo z zapisanej listy już nie istnieją; pominięto je</numerusform>
            <numerusform>%n plików wideo z zapisanej listy już nie istnieje; pominięto je</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation>Dodaj wideo</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj katalog</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Właściwości pliku</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation>Opcje kodera</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Kończy działanie programu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop the preview</comment>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Operacja w toku</translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation>Operacja w toku. Proszę czekać…</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>Nie można otworzyć pliku pomocy %1</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation>niezamknięty „{” we wzorcu nazwy pliku</translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation>wzorzec nazwy pliku jest pusty</translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation>nieznane pole {%1} we wzorcu nazwy pliku: dozwolone: %2</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>wzorzec nazwy pliku daje pustą nazwę</translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation>Plik wyjściowy już istnieje</translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation>Plik wyjściowy już istnieje. Czy chcesz go nadpisać?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Podaj nową nazwę</translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation>Zastosuj działanie do wszystkich plików</translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation>%1

Domyślne działanie można zmienić w ustawieniach programu.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz zastąpić ten plik?</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Where the preview plays, in percent of the video</source>
        <translation>Miejsce odtwarzania podglądu, w procentach długości wideo</translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation>Czas podglądu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation>Obraz zaznaczonego wideo podczas odtwarzania</translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation>Formaty wyjściowe</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation>Profile wybranego formatu; Enter wybiera jeden</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Original audio (no re-encoding)</source>
        <translation>Oryginalny dźwięk (bez ponownego kodowania)</translation>
    </message>
    <message>
        <source>CD quality</source>
        <translation>Jakość CD</translation>
    </message>
    <message>
        <source>For Mobile Devices</source>
        <translation>Dla urządzeń przenośnych</translation>
    </message>
    <message>
        <source>FM Radio Quality</source>
        <translation>Jakość radia FM</translation>
    </message>
    <message>
        <source>Voice Recordings</source>
        <translation>Nagrania głosowe</translation>
    </message>
    <message>
        <source>DVD Audio</source>
        <translation>DVD-Audio</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>Audio CD</translation>
    </message>
    <message>
        <source>FM Radio</source>
        <translation>Radio FM</translation>
    </message>
    <message>
        <source>Lossless FLAC</source>
        <translation>Bezstratny FLAC</translation>
    </message>
    <message>
        <source>Lossless FLAC 24-bit</source>
        <translation>Bezstratny FLAC 24-bitowy</translation>
    </message>
    <message>
        <source>Opus voice 48 kbps</source>
        <translation>Opus mowa 48 kb/s</translation>
    </message>
    <message>
        <source>Bit-exact copy</source>
        <translation>Kopia bit w bit</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Jak w źródle</translation>
    </message>
    <message>
        <source>rate and channels</source>
        <translation>częstotliwość i kanały</translation>
    </message>
    <message>
        <source>source rate</source>
        <translation>częstotliwość źródła</translation>
    </message>
    <message>
        <source>source channels</source>
        <translation>kanały źródła</translation>
    </message>
    <message>
        <source>CD Quality</source>
        <translation>Jakość CD</translation>
    </message>
    <message>
        <source>FLAC, source depth (float: 24-bit, not identical)</source>
        <translation>FLAC, głębia źródła (zmiennoprzecinkowe: 24 bity, nie identyczne)</translation>
    </message>
    <message>
        <source>FLAC 24-bit (float: not identical)</source>
        <translation>FLAC 24-bit (zmiennoprzecinkowe: nie identyczne)</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ffmpeg not found</source>
        <translation>nie znaleziono ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg ended with exit code %1</source>
        <translation>ffmpeg zakończył działanie z kodem %1</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <extracomment>%1 is the command line, %2 the system&apos;s error number.</extracomment>
        <translation>Nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>Cannot execute empty command-line</source>
        <translation>Nie można uruchomić pustego polecenia</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>dysk pełny</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>przekroczono limit dyskowy</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>conversion failed</source>
        <translation>konwersja nie powiodła się</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>koder niczego nie zapisał</translation>
    </message>
    <message>
        <source>could not write the tags: %1</source>
        <translation>nie można zapisać znaczników: %1</translation>
    </message>
    <message>
        <source>%1: no scratch folder</source>
        <extracomment>%1 is the folder of temporary files.</extracomment>
        <translation>%1: brak katalogu tymczasowego</translation>
    </message>
    <message>
        <source>cannot read the output</source>
        <translation>nie można odczytać pliku wyjściowego</translation>
    </message>
    <message>
        <source>no audio stream in the output</source>
        <translation>brak strumienia dźwięku w pliku wyjściowym</translation>
    </message>
    <message>
        <source>the output holds %1 audio streams</source>
        <translation>plik wyjściowy zawiera strumienie dźwięku: %1</translation>
    </message>
    <message>
        <source>output is %1, expected %2</source>
        <extracomment>%1 and %2 are codec names (&quot;mp3&quot;, &quot;opus&quot;).</extracomment>
        <translation>wyjście to %1, oczekiwano %2</translation>
    </message>
    <message>
        <source>the video&apos;s sound ends at %1 of %2; the video file may be cut</source>
        <extracomment>%1 and %2 are times (&quot;0:00:05 of 0:00:10&quot;).</extracomment>
        <translation>dźwięk wideo kończy się w %1 z %2; plik wideo może być ucięty</translation>
    </message>
    <message>
        <source>no audio in the output</source>
        <translation>brak dźwięku w pliku wyjściowym</translation>
    </message>
    <message>
        <source>the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels</source>
        <translation>wyjście: %1 Hz, kanały: %2; źródło: %3 Hz, kanały: %4</translation>
    </message>
    <message>
        <source>the output&apos;s samples at %1 cannot be matched with the source&apos;s</source>
        <extracomment>%1 is a time in the track.</extracomment>
        <translation>próbek wyjścia w %1 nie da się dopasować do próbek źródła</translation>
    </message>
    <message>
        <source>the output&apos;s samples differ from the source&apos;s at %1 (channel %2)</source>
        <extracomment>%1 is a time in the track, %2 a channel number.</extracomment>
        <translation>próbki wyjścia różnią się od próbek źródła w %1 (kanał %2)</translation>
    </message>
    <message>
        <source>no audio track</source>
        <translation>brak ścieżki dźwiękowej</translation>
    </message>
    <message>
        <source>no audio track %1</source>
        <extracomment>%1 is the number of the audio track asked for.</extracomment>
        <translation>brak ścieżki dźwiękowej %1</translation>
    </message>
    <message>
        <source>output exists</source>
        <translation>plik wyjściowy istnieje</translation>
    </message>
    <message>
        <source>output appeared meanwhile</source>
        <translation>plik wyjściowy pojawił się w międzyczasie</translation>
    </message>
    <message>
        <source>the output would replace the input</source>
        <translation>plik wyjściowy zastąpiłby plik wejściowy</translation>
    </message>
    <message>
        <source>the video&apos;s folder lies outside the added folder</source>
        <translation>katalog wideo leży poza dodanym katalogiem</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>wzorzec nazwy pliku daje pustą nazwę</translation>
    </message>
    <message>
        <source>the video&apos;s name gives no folder name</source>
        <translation>z nazwy wideo nie wynika nazwa katalogu</translation>
    </message>
    <message>
        <source>the output is gone</source>
        <translation>plik wyjściowy zniknął</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>katalog wyjściowy nie istnieje</translation>
    </message>
    <message>
        <source>the output would go outside the output folder</source>
        <translation>plik wyjściowy znalazłby się poza katalogiem wyjściowym</translation>
    </message>
    <message>
        <source>the folder %1 leads outside the output folder</source>
        <translation>katalog %1 prowadzi poza katalog wyjściowy</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <extracomment>%2 is the system&apos;s error text.</extracomment>
        <translation>nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>zbyt długa ścieżka</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>nie można zapisać pliku wyjściowego: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>brak pliku wyjściowego</translation>
    </message>
    <message>
        <source>the output name is taken by a folder</source>
        <translation>nazwę pliku wyjściowego zajmuje katalog</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>brak takiego pliku</translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>to nie jest plik wideo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>not a readable video</source>
        <translation>nieczytelne wideo</translation>
    </message>
    <message>
        <source>could not add the file</source>
        <translation>nie można dodać pliku</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <extracomment>%1 is the number of an audio track, %2 why its file failed.</extracomment>
        <translation>ścieżka %1: %2</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <extracomment>%1 is the number of a chapter, %2 why its file failed.</extracomment>
        <translation>rozdział %1: %2</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>rozdział %1</translation>
    </message>
    <message>
        <source>chapter %1 &quot;%2&quot;</source>
        <extracomment>%1 is the chapter&apos;s number, %2 its title.</extracomment>
        <translation>rozdział %1 „%2”</translation>
    </message>
    <message>
        <source>%1: starts after the end of the video, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: zaczyna się po końcu wideo, pominięto</translation>
    </message>
    <message>
        <source>%1: empty, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: pusty, pominięto</translation>
    </message>
    <message>
        <source>%1: starts with the next chapter, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: zaczyna się razem z następnym rozdziałem, pominięto</translation>
    </message>
    <message>
        <source>%1: overlaps the next chapter, cut where that starts</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: nachodzi na następny rozdział, ucięto w miejscu jego początku</translation>
    </message>
    <message>
        <source>%1: runs past the end of the video, cut there</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: wykracza poza koniec wideo, ucięto w tym miejscu</translation>
    </message>
    <message>
        <source>%1: no known end, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: nieznany koniec, pominięto</translation>
    </message>
    <message>
        <source>subtitles not read: %1</source>
        <extracomment>%1 is FFmpeg&apos;s error text.</extracomment>
        <translation>nie odczytano napisów: %1</translation>
    </message>
    <message>
        <source>no lyrics: the subtitles are pictures (%1), not text</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>brak tekstu utworu: napisy są obrazami (%1), nie tekstem</translation>
    </message>
    <message>
        <source>no lyrics: no decoder for the %1 subtitles</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>brak tekstu utworu: brak dekodera napisów %1</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded: %2</source>
        <extracomment>%1 is a subtitle format&apos;s name, %2 FFmpeg&apos;s error text.</extracomment>
        <translation>brak tekstu utworu: nie można zdekodować napisów %1: %2</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>brak tekstu utworu: nie można zdekodować napisów %1</translation>
    </message>
    <message>
        <source>no .lrc written: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>nie zapisano pliku .lrc: %1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>plik jest ucięty</translation>
    </message>
    <message>
        <source>not a list file</source>
        <translation>to nie jest plik listy</translation>
    </message>
    <message>
        <source>made by a newer version of the program (format %1)</source>
        <translation>utworzony przez nowszą wersję programu (format %1)</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>plik jest uszkodzony</translation>
    </message>
    <message>
        <source>cannot sync the folder</source>
        <translation>nie można zsynchronizować katalogu</translation>
    </message>
    <message>
        <source>not a journal of this version</source>
        <translation>to nie jest dziennik tej wersji</translation>
    </message>
    <message>
        <source>a damaged entry</source>
        <translation>uszkodzony wpis</translation>
    </message>
    <message>
        <source>another run is converting it</source>
        <translation>inne uruchomienie właśnie je konwertuje</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>plik jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>the video made the reader crash</source>
        <translation>wideo spowodowało awarię czytnika</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between two reasons or notes about one file.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 before it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: obejmuje dźwięk od %2 do %3 przed nim</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 after it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: obejmuje dźwięk od %2 do %3 po nim</translation>
    </message>
    <message>
        <source>the sound from %1 to %2 lies in no chapter: a file of its own</source>
        <extracomment>%1 and %2 are times in the video.</extracomment>
        <translation>dźwięk od %1 do %2 nie należy do żadnego rozdziału: osobny plik</translation>
    </message>
    <message>
        <source>the output&apos;s sound lasts %1, longer than the %2 asked for</source>
        <extracomment>%1 and %2 are lengths (&quot;0:00:05.2&quot;).</extracomment>
        <translation>dźwięk wyniku trwa %1, dłużej niż żądane %2</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>Ready!</source>
        <translation>Gotowy!</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Brak dźwięku</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie…</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Ukończono!</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Niekompletny</translation>
    </message>
    <message>
        <source>Not identical</source>
        <translation>Nieidentyczny</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>free-quillstone: &apos;%1&apos; is not a folder</source>
        <translation>free-quillstone: „%1” nie jest katalogiem</translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation>free-quillstone: katalog wyjściowy „%1” nie istnieje</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Ścieżki dźwiękowe</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation>Zapisuj pliki w tym samym katalogu co plik oryginalny</translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation>Otwórz katalog wyjściowy po zakończeniu</translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation>Uwzględniaj podkatalogi. Program będzie szukał plików we wszystkich podkatalogach.</translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation>Pytaj przed nadpisaniem istniejących plików</translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation>Sprawdzaj aktualizacje przy uruchomieniu</translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation>Akceptuj wszystkie popularne formaty wideo</translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation>Przywracaj listę przy uruchomieniu</translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation>Jednoczesne konwersje</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation>Zapisuje każdy plik dźwiękowy obok jego pliku wideo zamiast w katalogu wyjściowym.</translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation>Pokazuje katalog wyjściowy w menedżerze plików po zakończeniu konwersji.</translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation>„Dodaj katalog” dodaje też pliki wideo ze wszystkich podkatalogów.</translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation>Pyta przed zastąpieniem istniejącego pliku dźwiękowego; w przeciwnym razie plik jest nadpisywany.</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation>Sprawdza przy uruchomieniu, czy jest dostępna nowsza wersja programu.</translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation>Przyjmuje wszystkie popularne typy wideo (MP4, WebM i inne) przy dodawaniu plików i katalogów; w przeciwnym razie tylko pliki AVI, DivX, MPEG, M4V, WMV, ASF, MKV i MOV.</translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation>Przywraca listę konwersji ze stanem każdego wideo przy ponownym uruchomieniu programu, także po awarii; przekonwertowane pliki wideo nie są konwertowane ponownie.</translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation>Liczba plików konwertowanych jednocześnie. „Automatycznie” uruchamia jedną konwersję na rdzeń procesora.</translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation>Strona WWW:</translation>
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
        <translation>Zachowaj strukturę katalogów</translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation>Dźwięk wideo znalezionego w dodanym katalogu trafia do tych samych podkatalogów katalogu wyjściowego, w których wideo leży w dodanym katalogu.</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nazwa pliku wyjściowego</translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation>Sposób nazywania plików dźwiękowych: {name} to nazwa pliku wideo; {title}, {artist}, {album}, {date}, {track} i {lang} pochodzą ze znaczników wideo, a pole, którego wideo nie ma, jest pomijane wraz z separatorami.</translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation>Pola: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Wersja %1 (%2)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation>Nowy język zostanie zastosowany po ponownym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation>Język tekstów programu. „Domyślny systemowy” odpowiada językowi pulpitu, jeśli program go obsługuje, w przeciwnym razie angielskiemu.</translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation>Jasne lub ciemne kolory. „Systemowy” odpowiada wyborowi pulpitu i zmienia się razem z nim.</translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation>Preferowane języki dźwięku</translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation>Każda ścieżka dźwiękowa do osobnego pliku</translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation>Wideo dodane do listy zaczyna z pierwszą ścieżką dźwiękową w pierwszym z tych języków, który ma (kody ISO 639 lub angielskie nazwy, rozdzielone przecinkami), a w przeciwnym razie ze ścieżką domyślną. Komentarze i ścieżki dla osób niedowidzących lub niedosłyszących są pomijane.</translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation>Konwertuje każdą ścieżkę dźwiękową wideo do osobnego pliku, nazwanego według języka lub numeru ścieżki; zapisywane są wszystkie pliki danego wideo albo żaden.</translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation>%1: użyj kodów ISO 639 lub angielskich nazw.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Podziel na rozdziały</translation>
    </message>
    <message>
        <source>Lyrics from subtitles</source>
        <translation>Tekst utworu z napisów</translation>
    </message>
    <message>
        <source>Names for FAT and exFAT storage</source>
        <translation>Nazwy dla nośników FAT i exFAT</translation>
    </message>
    <message>
        <source>Replaces the characters that memory cards, phones, car stereos and Windows shares refuse (: &quot; &lt; &gt; ? * | \) with _ in the names of the audio files. Where the output folder is on such storage this is done anyway.</source>
        <translation>Zastępuje znakiem _ w nazwach plików audio znaki, których nie przyjmują karty pamięci, telefony, radia samochodowe i udziały Windows (: &quot; &lt; &gt; ? * | \). Gdy folder wyjściowy leży na takim nośniku, dzieje się to zawsze.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); use --automate to convert without a window</source>
        <translation>free-quillstone: nie można otworzyć ekranu (czy ustawiono DISPLAY lub WAYLAND_DISPLAY?); użyj --automate, aby konwertować bez okna</translation>
    </message>
    <message>
        <source>free-quillstone: this build has no window; use --automate to convert without one</source>
        <translation>free-quillstone: ta wersja nie ma okna; użyj --automate, aby konwertować bez niego</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>nieznany język „%1”</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation>Nie można pobrać informacji o wersji z: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation>Nowa wersja %1 tego programu%3jest dostępna pod adresem %2%3Czy chcesz ją teraz pobrać?</translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation>Masz już najnowszą wersję %1 tego programu</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation>Pliki wideo (%1);;Pliki AVI (*.avi);;Pliki DivX (*.div *.divx);;Pliki MPEG (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Pliki Matroska (*.mkv);;Pliki QuickTime (*.mov);;Inne pliki wideo (%2)</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>  Adding Video Files...</source>
        <translation>  Dodawanie plików wideo…</translation>
    </message>
</context>
<context>
    <name>WatchJournal</name>
    <message>
        <source>another watcher already watches these folders (%1 is locked)</source>
        <translation>inny proces już obserwuje te katalogi (%1 jest zablokowany)</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>nie można zablokować %1</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal could not be read (%1); it was moved to %2</source>
        <translation>free-quillstone: nie można odczytać dziennika obserwacji (%1); przeniesiono go do %2</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 could not be read (%2)</source>
        <translation>free-quillstone: nie można odczytać dziennika obserwacji %1 (%2)</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 is written again</source>
        <translation>free-quillstone: dziennik obserwacji %1 jest znów zapisywany</translation>
    </message>
    <message>
        <source>free-quillstone: cannot write the watch journal %1: %2; trying again later</source>
        <translation>free-quillstone: nie można zapisać dziennika obserwacji %1: %2; ponowna próba później</translation>
    </message>
</context>
<context>
    <name>WatchRun</name>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>katalog wyjściowy „%1” nie istnieje</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is gone; it is watched again when it is back</source>
        <translation>free-quillstone: obserwowany katalog %1 zniknął; będzie znów obserwowany, gdy się pojawi</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is back</source>
        <translation>free-quillstone: obserwowany katalog %1 pojawił się ponownie</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 now leads to %2; it is watched there</source>
        <translation>free-quillstone: obserwowany katalog %1 prowadzi teraz do %2; jest obserwowany tam</translation>
    </message>
    <message>
        <source>free-quillstone: %1 changed after it was converted; its output is made again</source>
        <translation>free-quillstone: %1 zmienił się po konwersji; jego plik wyjściowy jest tworzony ponownie</translation>
    </message>
    <message>
        <source>free-quillstone: watching %1</source>
        <translation>free-quillstone: obserwowanie %1</translation>
    </message>
    <message>
        <source>cannot watch folders: %1</source>
        <translation>nie można obserwować katalogów: %1</translation>
    </message>
</context>
</TS>
