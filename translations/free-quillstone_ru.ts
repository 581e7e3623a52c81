<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation>free-quillstone: нет файлов или папок для конвертации</translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation>free-quillstone: не удаётся сохранить журнал %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation>Конвертировано: %1, пропущено: %2, с ошибкой: %3</translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation>Папка вывода не существует! Выберите другую папку.</translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation>Список конвертации пуст. Добавьте файлы перед началом конвертации.</translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation>Конвертация уже запущена</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Выполняется операция</translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation>Конвертация прервана пользователем</translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation>Конвертация завершена</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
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
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <translation>%1× реального времени</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>осталось около %1</translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation>Ход конвертации</translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation>Скорость конвертации и оставшееся время</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Формат вывода:</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Формат вывода</translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation>Формат и профиль аудиофайлов; Пробел или F4 — выбрать другой</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Папка вывода:</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Выбрать папку вывода</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Папка вывода</translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation>Куда сохраняются аудиофайлы; F4 или Alt+Вниз — выбрать папку</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Мы в соцсетях</translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation>Мы в Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Мы в Twitter</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation>Конвертировать указанные файлы и папки и выйти;
дисплей не нужен.</translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation>Записывать аудиофайлы в &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation>Записывать каждый аудиофайл рядом с его видео.</translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation>Брать видео и из подпапок указанных папок.</translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation>Сохранять структуру папок: звук видео из
указанной папки попадает в те же подпапки
папки вывода.</translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation>Имя выходного файла из имени и тегов видео,
напр. &apos;{artist} - {title}&apos;; поля: {name} (по
умолчанию), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation>Профиль с этим названием (регистр не важен).</translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation>Формат вывода: %1.</translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation>Аудиокодек формата.</translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation>Частота дискретизации или source: как у источника
(ближайшая, которую может записать формат).</translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation>Битрейт.</translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation>Каналы: mono, stereo, 5.1, 7.1 или source: как у
источника (MP3 — не более стерео).</translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation>Звуковая дорожка каждого видео, считая с 1.</translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation>Брать первую звуковую дорожку на первом из этих
языков, который есть в видео (коды ISO 639 или
английские названия через запятую: jpn,eng);
иначе дорожку по умолчанию. Комментарии и дорожки
для людей с нарушениями зрения или слуха
пропускаются. Если заданы оба, действует -t.</translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation>Каждую звуковую дорожку видео — в свой файл,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (или &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
сохраняются все файлы видео или ни одного; -t и
--track-lang при этом не действуют.</translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation>Если выходной файл есть: ask, skip, overwrite, rename
или verify: пропустить, только если в нём весь
звук видео, иначе конвертировать заново.</translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation>Одновременных конвертаций, от 1 до 256;
0 = по одной на ядро.</translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation>Выводить только ошибки.</translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation>Также брать файлы и папки, указанные в &lt;file&gt;,
по одному на строку (- читает стандартный ввод);
пустые строки пропускаются, CR в конце строки
не входит в имя.</translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation>Имена в списке --files-from заканчиваются NUL
вместо конца строки (find -print0); записи отчёта
Done:, Skipped: и Failed: заканчиваются NUL.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation>По одному объекту JSON на строку в stdout на каждый
входной файл, затем итоговый объект; прочие
строки выводятся в stderr.</translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation>Дописывать те же строки JSON в &lt;file&gt;
(одновременные запуски могут делить его).</translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation>Показать, что и в какой файл будет конвертировано;
ничего не конвертировать и не записывать.</translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation>Не читать и не записывать сохранённые настройки;
папка вывода тогда — текущая, если не задан -o.</translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation>Открыть окно с пустым списком, не трогая
сохранённый список.</translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation>Сохранять вывод ffmpeg для каждого неудачного
файла в &lt;dir&gt;/&lt;name&gt;.log.</translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation>Конец параметров; все следующие аргументы —
файлы или папки.</translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation>Использование: free-quillstone [параметры] [файлы и папки…]
               free-quillstone /AUTOMATE [файлы и папки…]
Извлекает звук из видеофайлов в аудиофайлы.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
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
        <translation>Параметры действуют только для этого запуска и никогда не сохраняются.
Код возврата: 0 — всё конвертировано или пропущено, 1 — нечего
конвертировать, 2 — плохой входной файл (не видео, нет звука, не читается,
вывод без потерь не идентичен: повтор не поможет; также если случились
ошибки обоих видов), 75 — прервано, кодировщик убит, ошибка записи или
диск заполнен (повтор может помочь), 64 — неверная командная строка.
</translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation>неверная дорожка «%1»: укажите число от 1</translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation>неверное значение track-lang: %1: укажите коды ISO 639 или английские названия языков</translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation>неверное значение jobs «%1»: допустимо от 0 (по одной на ядро) до %2</translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation>неверное значение on-exists «%1»: допустимы %2</translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation>free-quillstone: %1
По команде «free-quillstone --help» можно получить дополнительную информацию.
</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation>неизвестный профиль «%1»: допустимы %2</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation>неизвестный формат «%1»: допустимы %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation>профиль «%1» не относится к формату %2</translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation>неизвестный кодек «%1» для %2: допустимы %3</translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation>неверное значение %1 «%2» для %3: допустимы %4</translation>
    </message>
    <message>
        <source>A video with chapters gives one file per chapter,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (or as --name
says when it uses {chapter} or {chapter_title}),
tagged track n/total; all of a video&apos;s files are
kept, or none. Not with --all-tracks.</source>
        <translation>Видео с главами даёт по одному файлу на главу,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (или по --name,
если в нём есть {chapter} или {chapter_title}),
с тегом номера трека n/всего; сохраняются все
файлы видео или ни одного. Несовместимо с
--all-tracks.</translation>
    </message>
    <message>
        <source>From a text subtitle track (the audio track&apos;s
language, else the default, else the first):
a synced &lt;name&gt;.lrc beside each file and the
text as its lyrics tag (not in WAV).</source>
        <translation>Из текстовой дорожки субтитров (на языке звуковой
дорожки, иначе по умолчанию, иначе первой):
синхронизированный &lt;name&gt;.lrc рядом с каждым
файлом и текст в теге текста песни (не в WAV).</translation>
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
        <translation>Следить за указанными папками (с -r и за их
подпапками) и конвертировать каждое появившееся
в них видео, когда оно полностью записано, до
остановки (SIGTERM, SIGINT, SIGHUP); файлы,
появившиеся тем временем, конвертируются при
запуске. Журнал в
$XDG_STATE_HOME/free-quillstone хранит, что было
конвертировано, а что завершилось ошибкой: ничто
не конвертируется дважды, видео с ошибкой
обрабатывается снова, как только изменится.
Дисплей не нужен. Как служба пользователя systemd:
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
(параметры в ~/.config/free-quillstone/watch.env).</translation>
    </message>
    <message>
        <source>With --watch: a video is complete when its size
and time stayed the same this long and no writer
holds it (default 3).</source>
        <translation>С --watch: видео считается полным, когда его
размер и время изменения не менялись столько
секунд и никто не держит его открытым на запись
(по умолчанию 3).</translation>
    </message>
    <message>
        <source>With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above
for what failed while watching, 1 the folders cannot be watched.
</source>
        <translation>С --watch: 0 — остановлено сигналом без ошибок, 2 или 75 — как выше
для ошибок во время наблюдения, 1 — за папками невозможно следить.
</translation>
    </message>
    <message>
        <source>--split-chapters and --all-tracks cannot be combined</source>
        <translation>--split-chapters и --all-tracks нельзя использовать вместе</translation>
    </message>
    <message>
        <source>invalid settle &apos;%1&apos;: give seconds from 0 to 3600</source>
        <translation>неверное значение settle «%1»: укажите число секунд от 0 до 3600</translation>
    </message>
    <message>
        <source>--settle needs --watch</source>
        <translation>--settle требует --watch</translation>
    </message>
    <message>
        <source>--watch cannot be combined with %1</source>
        <translation>--watch нельзя сочетать с %1</translation>
    </message>
    <message>
        <source>--watch needs the folders to watch</source>
        <translation>--watch требует указать папки для наблюдения</translation>
    </message>
    <message>
        <source>--watch: &apos;%1&apos; is not a folder</source>
        <translation>--watch: «%1» не является папкой</translation>
    </message>
    <message>
        <source>Replace the characters FAT, exFAT and SMB storage
refuses (: &quot; &lt; &gt; ? * | \ and control characters)
with _ and drop dots and blanks at the end of a
name; done anyway where the output folder is on
such a file system.</source>
        <translation>Заменяет на _ символы, которые не принимают FAT,
exFAT и SMB (: &quot; &lt; &gt; ? * | \ и управляющие
символы), и убирает точки и пробелы в конце
имени; делается в любом случае, если папка
вывода находится на такой файловой системе.</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation>Компонент не установлен.
Загрузите и установите его с нашего сайта.</translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation>Список конвертации</translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation>Видео для конвертации; Пробел — воспроизвести, Enter — свойства, F4 — выбрать звуковую дорожку, Delete — удалить</translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation>Длительность %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Видео %1</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Размер %1</translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation>Звуковая дорожка %1 из %2: %3</translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation>Нет звуковой дорожки</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Состояние %1</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation>Список конвертации</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation>Удаляет %1 из списка</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
</context>
<context>
    <name>EncoderOptionsDialog</name>
    <message>
        <source>Output Settings</source>
        <translation>Параметры вывода</translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation>  Параметры звука  </translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Кодировщик</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation>Частота дискретизации (Гц)</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Битрейт (кбит/с)</translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation>  Вывод  </translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation>Использовать кадр видео как обложку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation>Нормализовать громкость (EBU R128, −16 LUFS)</translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation>Контейнер файла и его потоки</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Видеопоток</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation>Глубина цвета</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Audio Stream %1</source>
        <translation>Аудиопоток %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation>Субтитры %1</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>FilesList</name>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>не удаётся прочитать список «%1»: %2</translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation>Не удалось добавить файл: %1</translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation>Непредвиденная ошибка прервала добавление файлов.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Баскский</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Бенгальский</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Каталанский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Филиппинский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Галисийский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Исландский</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Ирландский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Латинский</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Латышский</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовский</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Малайский</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Норвежский букмол</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Нюнорск</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Персидский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Сербский</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Тамильский</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Телугу</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Урду</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <source>The saved list could not be read (%1); it was moved to %2</source>
        <translation>Не удалось прочитать сохранённый список (%1); он перемещён в %2</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation>Не удалось прочитать сохранённый список (%1)</translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation>Одного видео из сохранённого списка больше нет; оно исключено</translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation>
            <numerusform>%n видео из сохранённого списка больше нет; оно исключено</numerusform>
            <numerusform>%n видео из сохранённого списка больше нет; они исключены</numerusform>
            <numerusform>%n видео из сохранённого списка больше нет; они исключены</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation>Добавить видео</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Конвертировать</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation>Параметры кодировщика</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Завершает работу программы</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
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
        <translation>Следующее</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Выполняется операция</translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation>Выполняется операция. Подождите…</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>Не удаётся открыть файл справки %1</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation>незакрытая { в шаблоне имени файла</translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation>шаблон имени файла пуст</translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation>неизвестное поле {%1} в шаблоне имени файла: допустимы %2</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>шаблон имени файла даёт пустое имя</translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation>Выходной файл уже существует</translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation>Выходной файл уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Введите новое имя</translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation>Применить ко всем файлам</translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation>%1

Действие по умолчанию можно изменить в настройках программы.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Where the preview plays, in percent of the video</source>
        <translation>Место воспроизведения в процентах от длины видео</translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation>Время предпросмотра</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation>Изображение выбранного видео во время воспроизведения</translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation>Форматы вывода</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation>Профили выбранного формата; Enter — выбрать профиль</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Original audio (no re-encoding)</source>
        <translation>Исходный звук (без перекодирования)</translation>
    </message>
    <message>
        <source>CD quality</source>
        <translation>Качество CD</translation>
    </message>
    <message>
        <source>For Mobile Devices</source>
        <translation>Для мобильных устройств</translation>
    </message>
    <message>
        <source>FM Radio Quality</source>
        <translation>Качество FM-радио</translation>
    </message>
    <message>
        <source>Voice Recordings</source>
        <translation>Записи голоса</translation>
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
        <translation>FM-радио</translation>
    </message>
    <message>
        <source>Lossless FLAC</source>
        <translation>FLAC без потерь</translation>
    </message>
    <message>
        <source>Lossless FLAC 24-bit</source>
        <translation>FLAC без потерь, 24 бита</translation>
    </message>
    <message>
        <source>Opus voice 48 kbps</source>
        <translation>Opus для речи, 48 кбит/с</translation>
    </message>
    <message>
        <source>Bit-exact copy</source>
        <translation>Побитовая копия</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Как в источнике</translation>
    </message>
    <message>
        <source>rate and channels</source>
        <translation>частота и каналы</translation>
    </message>
    <message>
        <source>source rate</source>
        <translation>частота источника</translation>
    </message>
    <message>
        <source>source channels</source>
        <translation>каналы источника</translation>
    </message>
    <message>
        <source>CD Quality</source>
        <translation>Качество CD</translation>
    </message>
    <message>
        <source>FLAC, source depth (float: 24-bit, not identical)</source>
        <translation>FLAC, разрядность источника (плавающая точка: 24 бита, не идентично)</translation>
    </message>
    <message>
        <source>FLAC 24-bit (float: not identical)</source>
        <translation>FLAC 24 бита (плавающая точка: не идентично)</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ffmpeg not found</source>
        <translation>ffmpeg не найден</translation>
    </message>
    <message>
        <source>ffmpeg ended with exit code %1</source>
        <translation>ffmpeg завершился с кодом %1</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <extracomment>%1 is the command line, %2 the system&apos;s error number.</extracomment>
        <translation>Не удалось запустить %1: %2</translation>
    </message>
    <message>
        <source>Cannot execute empty command-line</source>
        <translation>Нельзя выполнить пустую командную строку</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>превышена дисковая квота</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>непредвиденный сбой</translation>
    </message>
    <message>
        <source>conversion failed</source>
        <translation>конвертация не удалась</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>кодировщик ничего не записал</translation>
    </message>
    <message>
        <source>could not write the tags: %1</source>
        <translation>не удалось записать теги: %1</translation>
    </message>
    <message>
        <source>%1: no scratch folder</source>
        <extracomment>%1 is the folder of temporary files.</extracomment>
        <translation>%1: нет временной папки</translation>
    </message>
    <message>
        <source>cannot read the output</source>
        <translation>не удаётся прочитать выходной файл</translation>
    </message>
    <message>
        <source>no audio stream in the output</source>
        <translation>в выходном файле нет аудиопотока</translation>
    </message>
    <message>
        <source>the output holds %1 audio streams</source>
        <translation>аудиопотоков в выходном файле: %1</translation>
    </message>
    <message>
        <source>output is %1, expected %2</source>
        <extracomment>%1 and %2 are codec names (&quot;mp3&quot;, &quot;opus&quot;).</extracomment>
        <translation>на выходе %1, ожидался %2</translation>
    </message>
    <message>
        <source>the video&apos;s sound ends at %1 of %2; the video file may be cut</source>
        <extracomment>%1 and %2 are times (&quot;0:00:05 of 0:00:10&quot;).</extracomment>
        <translation>звук видео заканчивается на %1 из %2; возможно, видеофайл обрезан</translation>
    </message>
    <message>
        <source>no audio in the output</source>
        <translation>в выходном файле нет звука</translation>
    </message>
    <message>
        <source>the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels</source>
        <translation>выход: %1 Гц, каналов: %2; источник: %3 Гц, каналов: %4</translation>
    </message>
    <message>
        <source>the output&apos;s samples at %1 cannot be matched with the source&apos;s</source>
        <extracomment>%1 is a time in the track.</extracomment>
        <translation>сэмплы выхода на %1 не удаётся сопоставить с сэмплами источника</translation>
    </message>
    <message>
        <source>the output&apos;s samples differ from the source&apos;s at %1 (channel %2)</source>
        <extracomment>%1 is a time in the track, %2 a channel number.</extracomment>
        <translation>сэмплы выхода отличаются от сэмплов источника на %1 (канал %2)</translation>
    </message>
    <message>
        <source>no audio track</source>
        <translation>нет звуковой дорожки</translation>
    </message>
    <message>
        <source>no audio track %1</source>
        <extracomment>%1 is the number of the audio track asked for.</extracomment>
        <translation>нет звуковой дорожки %1</translation>
    </message>
    <message>
        <source>output exists</source>
        <translation>выходной файл существует</translation>
    </message>
    <message>
        <source>output appeared meanwhile</source>
        <translation>выходной файл тем временем появился</translation>
    </message>
    <message>
        <source>the output would replace the input</source>
        <translation>выходной файл заменил бы исходный</translation>
    </message>
    <message>
        <source>the video&apos;s folder lies outside the added folder</source>
        <translation>папка видео находится вне добавленной папки</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>шаблон имени файла даёт пустое имя</translation>
    </message>
    <message>
        <source>the video&apos;s name gives no folder name</source>
        <translation>из имени видео не получается имя папки</translation>
    </message>
    <message>
        <source>the output is gone</source>
        <translation>выходной файл исчез</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>папка вывода не существует</translation>
    </message>
    <message>
        <source>the output would go outside the output folder</source>
        <translation>выходной файл оказался бы вне папки вывода</translation>
    </message>
    <message>
        <source>the folder %1 leads outside the output folder</source>
        <translation>папка %1 ведёт за пределы папки вывода</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <extracomment>%2 is the system&apos;s error text.</extracomment>
        <translation>не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 не является папкой</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>слишком длинный путь</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>не удалось записать выходной файл: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>нет выходного файла</translation>
    </message>
    <message>
        <source>the output name is taken by a folder</source>
        <translation>имя выходного файла занято папкой</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>не видеофайл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>not a readable video</source>
        <translation>видео не читается</translation>
    </message>
    <message>
        <source>could not add the file</source>
        <translation>не удалось добавить файл</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <extracomment>%1 is the number of an audio track, %2 why its file failed.</extracomment>
        <translation>дорожка %1: %2</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <extracomment>%1 is the number of a chapter, %2 why its file failed.</extracomment>
        <translation>глава %1: %2</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>глава %1</translation>
    </message>
    <message>
        <source>chapter %1 &quot;%2&quot;</source>
        <extracomment>%1 is the chapter&apos;s number, %2 its title.</extracomment>
        <translation>глава %1 «%2»</translation>
    </message>
    <message>
        <source>%1: starts after the end of the video, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: начинается после конца видео, пропущено</translation>
    </message>
    <message>
        <source>%1: empty, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: пусто, пропущено</translation>
    </message>
    <message>
        <source>%1: starts with the next chapter, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: начинается одновременно со следующей главой, пропущено</translation>
    </message>
    <message>
        <source>%1: overlaps the next chapter, cut where that starts</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: перекрывает следующую главу, обрезано по её началу</translation>
    </message>
    <message>
        <source>%1: runs past the end of the video, cut there</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: выходит за конец видео, обрезано по нему</translation>
    </message>
    <message>
        <source>%1: no known end, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: конец неизвестен, пропущено</translation>
    </message>
    <message>
        <source>subtitles not read: %1</source>
        <extracomment>%1 is FFmpeg&apos;s error text.</extracomment>
        <translation>субтитры не прочитаны: %1</translation>
    </message>
    <message>
        <source>no lyrics: the subtitles are pictures (%1), not text</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>нет текста песни: субтитры — изображения (%1), а не текст</translation>
    </message>
    <message>
        <source>no lyrics: no decoder for the %1 subtitles</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>нет текста песни: нет декодера для субтитров %1</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded: %2</source>
        <extracomment>%1 is a subtitle format&apos;s name, %2 FFmpeg&apos;s error text.</extracomment>
        <translation>нет текста песни: не удаётся декодировать субтитры %1: %2</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>нет текста песни: не удаётся декодировать субтитры %1</translation>
    </message>
    <message>
        <source>no .lrc written: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>файл .lrc не записан: %1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
    <message>
        <source>not a list file</source>
        <translation>не файл списка</translation>
    </message>
    <message>
        <source>made by a newer version of the program (format %1)</source>
        <translation>создан более новой версией программы (формат %1)</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>cannot sync the folder</source>
        <translation>не удаётся синхронизировать папку</translation>
    </message>
    <message>
        <source>not a journal of this version</source>
        <translation>журнал не этой версии</translation>
    </message>
    <message>
        <source>a damaged entry</source>
        <translation>повреждённая запись</translation>
    </message>
    <message>
        <source>another run is converting it</source>
        <translation>его уже преобразует другой запуск</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>файл больше %1 МБ</translation>
    </message>
    <message>
        <source>the video made the reader crash</source>
        <translation>видео вызвало сбой чтения</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between two reasons or notes about one file.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 before it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: включает звук с %2 до %3 перед ней</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 after it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: включает звук с %2 до %3 после неё</translation>
    </message>
    <message>
        <source>the sound from %1 to %2 lies in no chapter: a file of its own</source>
        <extracomment>%1 and %2 are times in the video.</extracomment>
        <translation>звук с %1 до %2 не входит ни в одну главу: отдельный файл</translation>
    </message>
    <message>
        <source>the output&apos;s sound lasts %1, longer than the %2 asked for</source>
        <extracomment>%1 and %2 are lengths (&quot;0:00:05.2&quot;).</extracomment>
        <translation>звук результата длится %1, дольше запрошенных %2</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>Ready!</source>
        <translation>Ожидает</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Нет звука</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка…</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Не завершено</translation>
    </message>
    <message>
        <source>Not identical</source>
        <translation>Не идентично</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>free-quillstone: &apos;%1&apos; is not a folder</source>
        <translation>free-quillstone: «%1» не является папкой</translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation>free-quillstone: папка вывода «%1» не существует</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Разделы настроек</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Звуковые дорожки</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation>Сохранять файлы в папку исходного файла</translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation>Открывать папку вывода по завершении</translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation>Обходить подпапки. Конвертер будет искать файлы во всех подпапках.</translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation>Спрашивать перед перезаписью файлов</translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation>Принимать все распространённые видеоформаты</translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation>Восстанавливать список при запуске</translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation>Одновременные конвертации</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation>Записывает каждый аудиофайл рядом с его видео, а не в папку вывода.</translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation>Показывает папку вывода в файловом менеджере по окончании конвертации.</translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation>«Добавить папку» добавляет также видео из всех подпапок.</translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation>Спрашивает, прежде чем заменить существующий аудиофайл; иначе он перезаписывается.</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation>Проверяет наличие новой версии программы при запуске.</translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation>При добавлении файлов и папок принимает все распространённые типы видео (MP4, WebM и другие); иначе только файлы AVI, DivX, MPEG, M4V, WMV, ASF, MKV и MOV.</translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation>Восстанавливает список конвертации с состоянием каждого видео при следующем запуске программы, в том числе после сбоя; уже конвертированные видео повторно не конвертируются.</translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation>Сколько файлов конвертируется одновременно. «Авто» — по одному на ядро процессора.</translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation>Веб-сайт:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Сохранять структуру папок</translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation>Звук видео из добавленной папки попадает в те же подпапки папки вывода, в каких видео лежит внутри добавленной папки.</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Имя выходного файла</translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation>Как называются аудиофайлы: {name} — имя файла видео; {title}, {artist}, {album}, {date}, {track} и {lang} берутся из тегов видео, а поле, которого в видео нет, опускается вместе с его разделителями.</translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation>Поля: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Версия %1 (%2)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation>Новый язык будет применён после перезапуска программы.</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation>Язык текстов программы. «Как в системе» — язык рабочего стола, если программа его поддерживает, иначе английский.</translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation>Светлые или тёмные цвета. «Системная» следует выбору рабочего стола и меняется вместе с ним.</translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation>Предпочитаемые языки звука</translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation>Каждую звуковую дорожку в свой файл</translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation>Для видео, добавленного в список, выбирается первая звуковая дорожка на первом из этих языков, который в нём есть (коды ISO 639 или английские названия через запятую), иначе дорожка по умолчанию. Комментарии и дорожки для людей с нарушениями зрения или слуха пропускаются.</translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation>Конвертирует каждую звуковую дорожку видео в отдельный файл, названный по языку или номеру дорожки; записываются либо все файлы видео, либо ни одного.</translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation>%1: используйте коды ISO 639 или английские названия.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Делить по главам</translation>
    </message>
    <message>
        <source>Lyrics from subtitles</source>
        <translation>Текст песни из субтитров</translation>
    </message>
    <message>
        <source>Names for FAT and exFAT storage</source>
        <translation>Имена для носителей FAT и exFAT</translation>
    </message>
    <message>
        <source>Replaces the characters that memory cards, phones, car stereos and Windows shares refuse (: &quot; &lt; &gt; ? * | \) with _ in the names of the audio files. Where the output folder is on such storage this is done anyway.</source>
        <translation>Заменяет на _ в именах аудиофайлов символы, которые не принимают карты памяти, телефоны, автомагнитолы и общие папки Windows (: &quot; &lt; &gt; ? * | \). Если папка вывода находится на таком носителе, это делается в любом случае.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); use --automate to convert without a window</source>
        <translation>free-quillstone: не удаётся открыть дисплей (задана ли DISPLAY или WAYLAND_DISPLAY?); используйте --automate для конвертации без окна</translation>
    </message>
    <message>
        <source>free-quillstone: this build has no window; use --automate to convert without one</source>
        <translation>free-quillstone: в этой сборке нет окна; используйте --automate для конвертации без него</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>неизвестный язык «%1»</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation>Не удалось загрузить сведения о версии с адреса: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation>Доступна новая версия программы %1%3по адресу %2%3Загрузить её сейчас?</translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation>У вас уже последняя версия программы: %1</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation>Видеофайлы (%1);;Файлы AVI (*.avi);;Файлы DivX (*.div *.divx);;Файлы MPEG (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Файлы Matroska (*.mkv);;Файлы QuickTime (*.mov);;Другие видеофайлы (%2)</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>  Adding Video Files...</source>
        <translation>  Добавление видеофайлов…</translation>
    </message>
</context>
<context>
    <name>WatchJournal</name>
    <message>
        <source>another watcher already watches these folders (%1 is locked)</source>
        <translation>за этими папками уже следит другой процесс (%1 заблокирован)</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>не удаётся заблокировать %1</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal could not be read (%1); it was moved to %2</source>
        <translation>free-quillstone: не удалось прочитать журнал наблюдения (%1); он перемещён в %2</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 could not be read (%2)</source>
        <translation>free-quillstone: не удалось прочитать журнал наблюдения %1 (%2)</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 is written again</source>
        <translation>free-quillstone: журнал наблюдения %1 снова записывается</translation>
    </message>
    <message>
        <source>free-quillstone: cannot write the watch journal %1: %2; trying again later</source>
        <translation>free-quillstone: не удаётся записать журнал наблюдения %1: %2; повторная попытка позже</translation>
    </message>
</context>
<context>
    <name>WatchRun</name>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>папка вывода «%1» не существует</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is gone; it is watched again when it is back</source>
        <translation>free-quillstone: отслеживаемая папка %1 исчезла; наблюдение возобновится, когда она появится</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is back</source>
        <translation>free-quillstone: отслеживаемая папка %1 снова на месте</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 now leads to %2; it is watched there</source>
        <translation>free-quillstone: отслеживаемая папка %1 теперь ведёт в %2; она отслеживается там</translation>
    </message>
    <message>
        <source>free-quillstone: %1 changed after it was converted; its output is made again</source>
        <translation>free-quillstone: %1 изменился после преобразования; его выходной файл создаётся заново</translation>
    </message>
    <message>
        <source>free-quillstone: watching %1</source>
        <translation>free-quillstone: наблюдение за %1</translation>
    </message>
    <message>
        <source>cannot watch folders: %1</source>
        <translation>не удаётся следить за папками: %1</translation>
    </message>
</context>
</TS>
