<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation>free-quillstone: немає файлів або тек для конвертування</translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation>free-quillstone: не вдалося зберегти журнал %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation>Конвертовано: %1, пропущено: %2, з помилкою: %3</translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation>Теки результатів не існує! Виберіть іншу теку.</translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation>Список конвертування порожній. Додайте файли, перш ніж почати конвертування.</translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation>Конвертування вже розпочато</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation>Помилка!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Триває операція</translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation>Конвертування перервано користувачем</translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation>Конвертування завершено</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <translation>%1× реального часу</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>лишилося близько %1</translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation>Поступ конвертування</translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation>Швидкість конвертування і час, що лишився</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Формат результату:</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Формат результату</translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation>Формат і профіль звукових файлів; Пробіл або F4 — вибрати інший</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Тека результатів:</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Вибрати теку результатів</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Тека результатів</translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation>Куди зберігаються звукові файли; F4 або Alt+Вниз — вибрати теку</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Ми в соцмережах</translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation>Ми у Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Ми у Twitter</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Вибір теки</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation>Показати цю довідку і вийти.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Показати версію і вийти.</translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation>Конвертувати вказані файли і теки та вийти;
дисплей не потрібен.</translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation>Записувати звукові файли до &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation>Записувати кожен звуковий файл поряд з його відео.</translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation>Брати відео і з підтек вказаних тек.</translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation>Зберігати структуру тек: звук відео з вказаної
теки потрапляє до тих самих підтек теки
результатів.</translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation>Назва файла результату з назви і міток відео,
напр. &apos;{artist} - {title}&apos;; поля: {name} (типово),
{title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation>Профіль з цією назвою (регістр не важливий).</translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation>Формат: %1.</translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation>Звуковий кодек формату.</translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation>Частота дискретизації або source: як у джерела
(найближча, яку може записати формат).</translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation>Бітова швидкість.</translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation>Канали: mono, stereo, 5.1, 7.1 або source: як у
джерела (MP3 — не більше ніж стерео).</translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation>Звукова доріжка кожного відео, рахуючи з 1.</translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation>Брати першу звукову доріжку першою з цих мов,
яка є у відео (коди ISO 639 або англійські
назви через кому: jpn,eng); інакше типову
доріжку. Коментарі та доріжки для людей з
вадами зору або слуху пропускаються. Якщо
задано обидва, діє -t.</translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation>Кожну звукову доріжку відео — в окремий файл,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (або &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
зберігаються всі файли відео або жоден; -t і
--track-lang тоді не діють.</translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation>Якщо файл результату існує: ask, skip, overwrite,
rename або verify: пропустити, лише якщо в ньому
весь звук відео, інакше конвертувати знову.</translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation>Одночасних конвертувань, від 1 до 256;
0 = по одному на ядро.</translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation>Виводити лише помилки.</translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation>Також брати файли і теки, вказані у &lt;file&gt;,
по одному на рядок (- читає стандартний вхід);
порожні рядки пропускаються, CR наприкінці
рядка не є частиною назви.</translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation>Назви у списку --files-from закінчуються NUL
замість кінця рядка (find -print0); записи звіту
Done:, Skipped: і Failed: закінчуються NUL.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation>Один об’єкт JSON на рядок у stdout для кожного
вхідного файла, потім підсумковий об’єкт; інші
рядки виводяться у stderr.</translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation>Дописувати ті самі рядки JSON до &lt;file&gt;
(одночасні запуски можуть писати в нього разом).</translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation>Показати, що і в який файл буде конвертовано;
нічого не конвертувати і не записувати.</translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation>Не читати і не записувати збережені налаштування;
тоді тека результатів — поточна, якщо немає -o.</translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation>Відкрити вікно з порожнім списком, не змінюючи
збережений список.</translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation>Зберігати виведення ffmpeg для кожного невдалого
файла як &lt;dir&gt;/&lt;name&gt;.log.</translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation>Кінець параметрів; усі наступні аргументи —
файли або теки.</translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation>Використання: free-quillstone [параметри] [файли і теки…]
              free-quillstone /AUTOMATE [файли і теки…]
Видобуває звук з відеофайлів у звукові файли.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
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
        <translation>Параметри діють лише для цього запуску і ніколи не зберігаються.
Код виходу: 0 — усе конвертовано або пропущено, 1 — нічого конвертувати,
2 — поганий вхідний файл (не відео, немає звуку, не читається, результат
без втрат не ідентичний: повтор не допоможе; також якщо сталися помилки
обох видів), 75 — перервано, кодувальник знищено, помилка запису або
диск заповнено (повтор може допомогти), 64 — помилковий командний рядок.
</translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation>некоректна доріжка «%1»: вкажіть число від 1</translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation>некоректне значення track-lang: %1: вкажіть коди ISO 639 або англійські назви мов</translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation>некоректне значення jobs «%1»: допустимо від 0 (по одному на ядро) до %2</translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation>некоректне значення on-exists «%1»: допустимі %2</translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation>free-quillstone: %1
Докладніше: «free-quillstone --help».
</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation>невідомий профіль «%1»: допустимі %2</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation>невідомий формат «%1»: допустимі %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation>профіль «%1» не належить до формату %2</translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation>невідомий кодек «%1» для %2: допустимі %3</translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation>некоректне значення %1 «%2» для %3: допустимі %4</translation>
    </message>
    <message>
        <source>A video with chapters gives one file per chapter,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (or as --name
says when it uses {chapter} or {chapter_title}),
tagged track n/total; all of a video&apos;s files are
kept, or none. Not with --all-tracks.</source>
        <translation>Відео з розділами дає по одному файлу на розділ,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (або за --name,
якщо в ній є {chapter} чи {chapter_title}),
з міткою номера треку n/усього; зберігаються всі
файли відео або жоден. Несумісно з --all-tracks.</translation>
    </message>
    <message>
        <source>From a text subtitle track (the audio track&apos;s
language, else the default, else the first):
a synced &lt;name&gt;.lrc beside each file and the
text as its lyrics tag (not in WAV).</source>
        <translation>З текстової доріжки субтитрів (мовою звукової
доріжки, інакше типової, інакше першої):
синхронізований &lt;name&gt;.lrc поряд з кожним файлом
і текст у мітці тексту пісні (не у WAV).</translation>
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
        <translation>Стежити за вказаними теками (з -r також за їхніми
підтеками) і конвертувати кожне відео, що в них
з&apos;являється, щойно його повністю записано, до
зупинки (SIGTERM, SIGINT, SIGHUP); файли, що
з&apos;явилися тим часом, конвертуються на початку.
Журнал у $XDG_STATE_HOME/free-quillstone
зберігає, що конвертовано, а що не вдалося: ніщо
не конвертується двічі, невдале відео
обробляється знову, щойно воно зміниться.
Дисплей не потрібен. Як служба користувача systemd:
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
(параметри у ~/.config/free-quillstone/watch.env).</translation>
    </message>
    <message>
        <source>With --watch: a video is complete when its size
and time stayed the same this long and no writer
holds it (default 3).</source>
        <translation>З --watch: відео вважається повним, коли його
розмір і час зміни не змінювалися стільки секунд
і ніхто не тримає його відкритим на запис
(типово 3).</translation>
    </message>
    <message>
        <source>With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above
for what failed while watching, 1 the folders cannot be watched.
</source>
        <translation>З --watch: 0 — зупинено сигналом без помилок, 2 або 75 — як вище
для помилок під час стеження, 1 — за теками неможливо стежити.
</translation>
    </message>
    <message>
        <source>--split-chapters and --all-tracks cannot be combined</source>
        <translation>--split-chapters і --all-tracks не можна використовувати разом</translation>
    </message>
    <message>
        <source>invalid settle &apos;%1&apos;: give seconds from 0 to 3600</source>
        <translation>некоректне значення settle «%1»: вкажіть кількість секунд від 0 до 3600</translation>
    </message>
    <message>
        <source>--settle needs --watch</source>
        <translation>--settle потребує --watch</translation>
    </message>
    <message>
        <source>--watch cannot be combined with %1</source>
        <translation>--watch не можна поєднувати з %1</translation>
    </message>
    <message>
        <source>--watch needs the folders to watch</source>
        <translation>--watch потребує тек для стеження</translation>
    </message>
    <message>
        <source>--watch: &apos;%1&apos; is not a folder</source>
        <translation>--watch: «%1» не є текою</translation>
    </message>
    <message>
        <source>Replace the characters FAT, exFAT and SMB storage
refuses (: &quot; &lt; &gt; ? * | \ and control characters)
with _ and drop dots and blanks at the end of a
name; done anyway where the output folder is on
such a file system.</source>
        <translation>Замінює на _ символи, яких не приймають FAT,
exFAT і SMB (: &quot; &lt; &gt; ? * | \ та керівні
символи), і прибирає крапки та пробіли в кінці
назви; робиться завжди, якщо тека виводу
лежить на такій файловій системі.</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation>Компонент не встановлено.
Завантажте і встановіть його з нашого сайту.</translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation>Список конвертування</translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation>Відео для конвертування; Пробіл — відтворити, Enter — властивості, F4 — вибрати звукову доріжку, Delete — вилучити</translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation>Тривалість %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Відео %1</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Розмір %1</translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation>Звукова доріжка %1 з %2: %3</translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation>Немає звукової доріжки</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Стан %1</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation>Список конвертування</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation>Вилучає %1 зі списку</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
</context>
<context>
    <name>EncoderOptionsDialog</name>
    <message>
        <source>Output Settings</source>
        <translation>Параметри результату</translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation>  Параметри звуку  </translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Кодувальник</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation>Частота дискретизації (Гц)</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Бітова швидкість (кбіт/с)</translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation>  Результат  </translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation>Використати кадр відео як обкладинку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation>Нормалізувати гучність (EBU R128, −16 LUFS)</translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation>Відкрити теку</translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation>Властивості файла</translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation>Контейнер файла та його потоки</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Відеопотік</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Бітова швидкість</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Частота кадрів</translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation>Глибина кольору</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Audio Stream %1</source>
        <translation>Звуковий потік %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>Частота дискретизації</translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation>Субтитри %1</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Назва</translation>
    </message>
</context>
<context>
    <name>FilesList</name>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>не вдалося прочитати список «%1»: %2</translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation>Вибір теки</translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation>Помилка!</translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation>Не вдалося додати файл: %1</translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation>Неочікувана помилка перервала додавання файлів.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Баскська</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Бенгальська</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарська</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Каталонська</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватська</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чеська</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Данська</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нідерландська</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Естонська</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Філіппінська</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Фінська</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Галісійська</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грецька</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Іврит</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Гінді</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Угорська</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Ісландська</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Індонезійська</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Ірландська</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Італійська</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Латинська</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Латиська</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовська</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Малайська</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Норвезька (букмол)</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Норвезька (нюношк)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Перська</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румунська</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Сербська</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацька</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенська</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведська</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Тамільська</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Телугу</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайська</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецька</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Урду</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вʼєтнамська</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <source>The saved list could not be read (%1); it was moved to %2</source>
        <translation>Не вдалося прочитати збережений список (%1); його пересунуто до %2</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation>Не вдалося прочитати збережений список (%1)</translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation>Одного відео зі збереженого списку більше немає; його пропущено</translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation>
            <numerusform>%n відео зі збереженого списку більше немає; його пропущено</numerusform>
            <numerusform>%n відео зі збереженого списку більше немає; їх пропущено</numerusform>
            <numerusform>%n відео зі збереженого списку більше немає; їх пропущено</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation>Додати відео</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Додати теку</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Властивості файла</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Конвертувати</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation>Параметри кодувальника</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Завершує роботу програми</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попереднє</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop the preview</comment>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступне</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Триває операція</translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation>Триває операція. Зачекайте…</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>Не вдалося відкрити файл довідки %1</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation>незакрита { у шаблоні назви файла</translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation>шаблон назви файла порожній</translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation>невідоме поле {%1} у шаблоні назви файла: допустимі %2</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>шаблон назви файла дає порожню назву</translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation>Файл результату вже існує</translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation>Файл результату вже існує. Перезаписати його?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Введіть нову назву</translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation>Застосувати до всіх файлів</translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation>%1

Типову дію можна змінити в налаштуваннях програми.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 вже існує.
Замінити його?</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Position</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>Where the preview plays, in percent of the video</source>
        <translation>Місце відтворення у відсотках від тривалості відео</translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation>Час попереднього перегляду</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation>Зображення вибраного відео під час відтворення</translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation>Формати результату</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Профілі</translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation>Профілі вибраного формату; Enter — вибрати профіль</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Original audio (no re-encoding)</source>
        <translation>Оригінальний звук (без перекодування)</translation>
    </message>
    <message>
        <source>CD quality</source>
        <translation>Якість CD</translation>
    </message>
    <message>
        <source>For Mobile Devices</source>
        <translation>Для мобільних пристроїв</translation>
    </message>
    <message>
        <source>FM Radio Quality</source>
        <translation>Якість FM-радіо</translation>
    </message>
    <message>
        <source>Voice Recordings</source>
        <translation>Записи голосу</translation>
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
        <translation>FM-радіо</translation>
    </message>
    <message>
        <source>Lossless FLAC</source>
        <translation>FLAC без втрат</translation>
    </message>
    <message>
        <source>Lossless FLAC 24-bit</source>
        <translation>FLAC без втрат, 24 біти</translation>
    </message>
    <message>
        <source>Opus voice 48 kbps</source>
        <translation>Opus для мовлення, 48 кбіт/с</translation>
    </message>
    <message>
        <source>Bit-exact copy</source>
        <translation>Побітова копія</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Користувацький</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Як у джерелі</translation>
    </message>
    <message>
        <source>rate and channels</source>
        <translation>частота і канали</translation>
    </message>
    <message>
        <source>source rate</source>
        <translation>частота джерела</translation>
    </message>
    <message>
        <source>source channels</source>
        <translation>канали джерела</translation>
    </message>
    <message>
        <source>CD Quality</source>
        <translation>Якість CD</translation>
    </message>
    <message>
        <source>FLAC, source depth (float: 24-bit, not identical)</source>
        <translation>FLAC, розрядність джерела (рухома кома: 24 біти, не ідентично)</translation>
    </message>
    <message>
        <source>FLAC 24-bit (float: not identical)</source>
        <translation>FLAC 24 біти (рухома кома: не ідентично)</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ffmpeg not found</source>
        <translation>ffmpeg не знайдено</translation>
    </message>
    <message>
        <source>ffmpeg ended with exit code %1</source>
        <translation>ffmpeg завершився з кодом %1</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <extracomment>%1 is the command line, %2 the system&apos;s error number.</extracomment>
        <translation>Не вдалося запустити %1: %2</translation>
    </message>
    <message>
        <source>Cannot execute empty command-line</source>
        <translation>Неможливо виконати порожній командний рядок</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>диск заповнено</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>перевищено дискову квоту</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>непередбачений збій</translation>
    </message>
    <message>
        <source>conversion failed</source>
        <translation>конвертування не вдалося</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>кодувальник нічого не записав</translation>
    </message>
    <message>
        <source>could not write the tags: %1</source>
        <translation>не вдалося записати мітки: %1</translation>
    </message>
    <message>
        <source>%1: no scratch folder</source>
        <extracomment>%1 is the folder of temporary files.</extracomment>
        <translation>%1: немає тимчасової теки</translation>
    </message>
    <message>
        <source>cannot read the output</source>
        <translation>не вдається прочитати файл результату</translation>
    </message>
    <message>
        <source>no audio stream in the output</source>
        <translation>у файлі результату немає аудіопотоку</translation>
    </message>
    <message>
        <source>the output holds %1 audio streams</source>
        <translation>аудіопотоків у файлі результату: %1</translation>
    </message>
    <message>
        <source>output is %1, expected %2</source>
        <extracomment>%1 and %2 are codec names (&quot;mp3&quot;, &quot;opus&quot;).</extracomment>
        <translation>результат у форматі %1, очікувався %2</translation>
    </message>
    <message>
        <source>the video&apos;s sound ends at %1 of %2; the video file may be cut</source>
        <extracomment>%1 and %2 are times (&quot;0:00:05 of 0:00:10&quot;).</extracomment>
        <translation>звук відео закінчується на %1 з %2; можливо, відеофайл обрізаний</translation>
    </message>
    <message>
        <source>no audio in the output</source>
        <translation>у файлі результату немає звуку</translation>
    </message>
    <message>
        <source>the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels</source>
        <translation>результат: %1 Гц, каналів: %2; джерело: %3 Гц, каналів: %4</translation>
    </message>
    <message>
        <source>the output&apos;s samples at %1 cannot be matched with the source&apos;s</source>
        <extracomment>%1 is a time in the track.</extracomment>
        <translation>семпли результату на %1 не вдається зіставити із семплами джерела</translation>
    </message>
    <message>
        <source>the output&apos;s samples differ from the source&apos;s at %1 (channel %2)</source>
        <extracomment>%1 is a time in the track, %2 a channel number.</extracomment>
        <translation>семпли результату відрізняються від семплів джерела на %1 (канал %2)</translation>
    </message>
    <message>
        <source>no audio track</source>
        <translation>немає звукової доріжки</translation>
    </message>
    <message>
        <source>no audio track %1</source>
        <extracomment>%1 is the number of the audio track asked for.</extracomment>
        <translation>немає звукової доріжки %1</translation>
    </message>
    <message>
        <source>output exists</source>
        <translation>файл результату існує</translation>
    </message>
    <message>
        <source>output appeared meanwhile</source>
        <translation>файл результату тим часом з’явився</translation>
    </message>
    <message>
        <source>the output would replace the input</source>
        <translation>файл результату замінив би вхідний</translation>
    </message>
    <message>
        <source>the video&apos;s folder lies outside the added folder</source>
        <translation>тека відео лежить поза доданою текою</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>шаблон назви файла дає порожню назву</translation>
    </message>
    <message>
        <source>the video&apos;s name gives no folder name</source>
        <translation>з назви відео не виходить назва теки</translation>
    </message>
    <message>
        <source>the output is gone</source>
        <translation>файл результату зник</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>теки результатів не існує</translation>
    </message>
    <message>
        <source>the output would go outside the output folder</source>
        <translation>файл результату опинився б поза текою результатів</translation>
    </message>
    <message>
        <source>the folder %1 leads outside the output folder</source>
        <translation>тека %1 веде за межі теки результатів</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <extracomment>%2 is the system&apos;s error text.</extracomment>
        <translation>не вдалося створити теку %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 не є текою</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>задовгий шлях</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>не вдалося записати файл результату: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>немає файла результату</translation>
    </message>
    <message>
        <source>the output name is taken by a folder</source>
        <translation>назву файла результату зайнято текою</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>немає такого файла</translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>не відеофайл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>not a readable video</source>
        <translation>відео не читається</translation>
    </message>
    <message>
        <source>could not add the file</source>
        <translation>не вдалося додати файл</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <extracomment>%1 is the number of an audio track, %2 why its file failed.</extracomment>
        <translation>доріжка %1: %2</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <extracomment>%1 is the number of a chapter, %2 why its file failed.</extracomment>
        <translation>розділ %1: %2</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>розділ %1</translation>
    </message>
    <message>
        <source>chapter %1 &quot;%2&quot;</source>
        <extracomment>%1 is the chapter&apos;s number, %2 its title.</extracomment>
        <translation>розділ %1 «%2»</translation>
    </message>
    <message>
        <source>%1: starts after the end of the video, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: починається після кінця відео, пропущено</translation>
    </message>
    <message>
        <source>%1: empty, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: порожньо, пропущено</translation>
    </message>
    <message>
        <source>%1: starts with the next chapter, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: починається разом із наступним розділом, пропущено</translation>
    </message>
    <message>
        <source>%1: overlaps the next chapter, cut where that starts</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: перекриває наступний розділ, обрізано за його початком</translation>
    </message>
    <message>
        <source>%1: runs past the end of the video, cut there</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: виходить за кінець відео, обрізано по ньому</translation>
    </message>
    <message>
        <source>%1: no known end, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: кінець невідомий, пропущено</translation>
    </message>
    <message>
        <source>subtitles not read: %1</source>
        <extracomment>%1 is FFmpeg&apos;s error text.</extracomment>
        <translation>субтитри не прочитано: %1</translation>
    </message>
    <message>
        <source>no lyrics: the subtitles are pictures (%1), not text</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>немає тексту пісні: субтитри — зображення (%1), а не текст</translation>
    </message>
    <message>
        <source>no lyrics: no decoder for the %1 subtitles</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>немає тексту пісні: немає декодера для субтитрів %1</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded: %2</source>
        <extracomment>%1 is a subtitle format&apos;s name, %2 FFmpeg&apos;s error text.</extracomment>
        <translation>немає тексту пісні: не вдається декодувати субтитри %1: %2</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>немає тексту пісні: не вдається декодувати субтитри %1</translation>
    </message>
    <message>
        <source>no .lrc written: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>файл .lrc не записано: %1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрізаний</translation>
    </message>
    <message>
        <source>not a list file</source>
        <translation>не файл списку</translation>
    </message>
    <message>
        <source>made by a newer version of the program (format %1)</source>
        <translation>створений новішою версією програми (формат %1)</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл пошкоджено</translation>
    </message>
    <message>
        <source>cannot sync the folder</source>
        <translation>не вдається синхронізувати теку</translation>
    </message>
    <message>
        <source>not a journal of this version</source>
        <translation>журнал не цієї версії</translation>
    </message>
    <message>
        <source>a damaged entry</source>
        <translation>пошкоджений запис</translation>
    </message>
    <message>
        <source>another run is converting it</source>
        <translation>його вже перетворює інший запуск</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>файл більший за %1 МБ</translation>
    </message>
    <message>
        <source>the video made the reader crash</source>
        <translation>відео спричинило збій читання</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between two reasons or notes about one file.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 before it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: містить звук від %2 до %3 перед нею</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 after it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: містить звук від %2 до %3 після неї</translation>
    </message>
    <message>
        <source>the sound from %1 to %2 lies in no chapter: a file of its own</source>
        <extracomment>%1 and %2 are times in the video.</extracomment>
        <translation>звук від %1 до %2 не належить жодному розділу: окремий файл</translation>
    </message>
    <message>
        <source>the output&apos;s sound lasts %1, longer than the %2 asked for</source>
        <extracomment>%1 and %2 are lengths (&quot;0:00:05.2&quot;).</extracomment>
        <translation>звук результату триває %1, довше за запитані %2</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>Ready!</source>
        <translation>Очікує</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Немає звуку</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обробка…</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Не завершено</translation>
    </message>
    <message>
        <source>Not identical</source>
        <translation>Не ідентичне</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>free-quillstone: &apos;%1&apos; is not a folder</source>
        <translation>free-quillstone: «%1» не є текою</translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation>free-quillstone: теки результатів «%1» не існує</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Розділи налаштувань</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Звукові доріжки</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Інтерфейс</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation>Зберігати файли до теки початкового файла</translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation>Відкривати теку результатів після завершення</translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation>Обходити підтеки. Конвертер шукатиме файли в усіх підтеках.</translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation>Питати перед перезаписом файлів</translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation>Перевіряти оновлення під час запуску</translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation>Приймати всі поширені відеоформати</translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation>Відновлювати список під час запуску</translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation>Одночасні конвертування</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation>Записує кожен звуковий файл поряд з його відео, а не до теки результатів.</translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation>Показує теку результатів у файловому менеджері після завершення конвертування.</translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation>«Додати теку» додає також відео з усіх підтек.</translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation>Питає, перш ніж замінити наявний звуковий файл; інакше його буде перезаписано.</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation>Під час запуску перевіряє, чи є новіша версія програми.</translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation>Під час додавання файлів і тек приймає всі поширені типи відео (MP4, WebM та інші); інакше лише файли AVI, DivX, MPEG, M4V, WMV, ASF, MKV і MOV.</translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation>Відновлює список конвертування зі станом кожного відео під час наступного запуску програми, зокрема після аварійного завершення; вже конвертовані відео повторно не конвертуються.</translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation>Скільки файлів конвертується одночасно. «Авто» — по одному на ядро процесора.</translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation>Вебсайт:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Ел. пошта:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Зберігати структуру тек</translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation>Звук відео з доданої теки потрапляє до тих самих підтек теки результатів, у яких відео лежить усередині доданої теки.</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Назва файла результату</translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation>Як називаються звукові файли: {name} — назва файла відео; {title}, {artist}, {album}, {date}, {track} і {lang} беруться з міток відео, а поле, якого у відео немає, пропускається разом з його роздільниками.</translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation>Поля: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Версія %1 (%2)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation>Нову мову буде застосовано після перезапуску програми.</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation>Мова текстів програми. «Як у системі» — мова стільниці, якщо програма її підтримує, інакше англійська.</translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation>Світлі або темні кольори. «Системна» відповідає вибору стільниці й змінюється разом з ним.</translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation>Бажані мови звуку</translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation>Кожну звукову доріжку в окремий файл</translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation>Для відео, доданого до списку, вибирається перша звукова доріжка першою з цих мов, яка в ньому є (коди ISO 639 або англійські назви через кому), інакше типова доріжка. Коментарі та доріжки для людей з вадами зору або слуху пропускаються.</translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation>Конвертує кожну звукову доріжку відео в окремий файл, названий за мовою або номером доріжки; записуються або всі файли відео, або жоден.</translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation>%1: використовуйте коди ISO 639 або англійські назви.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Ділити на розділи</translation>
    </message>
    <message>
        <source>Lyrics from subtitles</source>
        <translation>Текст пісні із субтитрів</translation>
    </message>
    <message>
        <source>Names for FAT and exFAT storage</source>
        <translation>Назви для носіїв FAT і exFAT</translation>
    </message>
    <message>
        <source>Replaces the characters that memory cards, phones, car stereos and Windows shares refuse (: &quot; &lt; &gt; ? * | \) with _ in the names of the audio files. Where the output folder is on such storage this is done anyway.</source>
        <translation>Замінює на _ у назвах аудіофайлів символи, яких не приймають картки пам’яті, телефони, автомагнітоли та спільні теки Windows (: &quot; &lt; &gt; ? * | \). Якщо тека виводу лежить на такому носії, це робиться завжди.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); use --automate to convert without a window</source>
        <translation>free-quillstone: не вдається відкрити дисплей (чи задано DISPLAY або WAYLAND_DISPLAY?); використайте --automate, щоб конвертувати без вікна</translation>
    </message>
    <message>
        <source>free-quillstone: this build has no window; use --automate to convert without one</source>
        <translation>free-quillstone: у цій збірці немає вікна; використайте --automate, щоб конвертувати без нього</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>невідома мова «%1»</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation>Не вдалося завантажити дані про версію з адреси: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation>Доступна нова версія програми %1%3за адресою %2%3Завантажити її зараз?</translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation>У вас уже найновіша версія програми: %1</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation>Відеофайли (%1);;Файли AVI (*.avi);;Файли DivX (*.div *.divx);;Файли MPEG (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Файли Matroska (*.mkv);;Файли QuickTime (*.mov);;Інші відеофайли (%2)</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>  Adding Video Files...</source>
        <translation>  Додавання відеофайлів…</translation>
    </message>
</context>
<context>
    <name>WatchJournal</name>
    <message>
        <source>another watcher already watches these folders (%1 is locked)</source>
        <translation>за цими теками вже стежить інший процес (%1 заблоковано)</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>не вдалося заблокувати %1</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal could not be read (%1); it was moved to %2</source>
        <translation>free-quillstone: не вдалося прочитати журнал стеження (%1); його переміщено до %2</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 could not be read (%2)</source>
        <translation>free-quillstone: не вдалося прочитати журнал стеження %1 (%2)</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 is written again</source>
        <translation>free-quillstone: журнал стеження %1 знову записується</translation>
    </message>
    <message>
        <source>free-quillstone: cannot write the watch journal %1: %2; trying again later</source>
        <translation>free-quillstone: не вдалося записати журнал стеження %1: %2; буде повторено пізніше</translation>
    </message>
</context>
<context>
    <name>WatchRun</name>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>теки результатів «%1» не існує</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is gone; it is watched again when it is back</source>
        <translation>free-quillstone: відстежувана тека %1 зникла; стеження відновиться, коли вона з&apos;явиться</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is back</source>
        <translation>free-quillstone: відстежувана тека %1 знову на місці</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 now leads to %2; it is watched there</source>
        <translation>free-quillstone: відстежувана тека %1 тепер веде до %2; її відстежують там</translation>
    </message>
    <message>
        <source>free-quillstone: %1 changed after it was converted; its output is made again</source>
        <translation>free-quillstone: %1 змінився після перетворення; його вихідний файл створюється наново</translation>
    </message>
    <message>
        <source>free-quillstone: watching %1</source>
        <translation>free-quillstone: стеження за %1</translation>
    </message>
    <message>
        <source>cannot watch folders: %1</source>
        <translation>не вдалося стежити за теками: %1</translation>
    </message>
</context>
</TS>
