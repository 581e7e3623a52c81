<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation>free-quillstone: no hay archivos ni carpetas que convertir</translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation>free-quillstone: no se puede guardar el registro %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation>Convertidos: %1, omitidos: %2, fallidos: %3</translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation>¡La carpeta de salida no existe! Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation>La lista de conversión está vacía. Añada archivos antes de iniciar la conversión.</translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation>La conversión ya está en marcha</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Operación en curso</translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation>Conversión interrumpida por el usuario</translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation>Conversión completada</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <translation>%1× tiempo real</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>quedan unos %1</translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation>Progreso de la conversión</translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation>Velocidad de conversión y tiempo restante</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de salida:</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation>El formato y el perfil de los archivos de audio; Espacio o F4 elige otro</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Elegir carpeta de salida</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation>Dónde se guardan los archivos de audio; F4 o Alt+Abajo elige una carpeta</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Síguenos</translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation>Síguenos en Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Síguenos en Twitter</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Elegir carpeta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation>Convertir los archivos y carpetas indicados y
salir; no necesita pantalla.</translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation>Escribir los archivos de audio en &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation>Escribir cada archivo de audio junto a su vídeo.</translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation>Tomar también los vídeos de las subcarpetas de
las carpetas indicadas.</translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation>Mantener la estructura de carpetas: el audio de un
vídeo de una carpeta indicada va a las mismas
subcarpetas de la carpeta de salida.</translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation>Nombre del archivo de salida según el nombre y las
etiquetas del vídeo, p. ej. &apos;{artist} - {title}&apos;;
campos: {name} (predeterminado), {title}, {artist},
{album}, {date}, {track}, {lang}, {chapter},
{chapter_title}.</translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation>Usar el perfil con este nombre (sin distinguir
mayúsculas).</translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation>Formato: %1.</translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation>Códec de audio del formato.</translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation>Frecuencia de muestreo, o source: la del origen (la
más cercana que el formato puede escribir).</translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation>Tasa de bits.</translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation>Canales: mono, stereo, 5.1, 7.1, o source: los del
origen (MP3 como mucho estéreo).</translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation>Pista de audio de cada vídeo, contando desde 1.</translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation>Tomar la primera pista de audio en el primero de
estos idiomas que tenga el vídeo (códigos ISO 639
o nombres en inglés, separados por comas: jpn,eng);
si no, la pista predeterminada. Se omiten los
comentarios y las pistas para personas con
discapacidad visual o auditiva. -t prevalece si se
dan ambas.</translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation>Cada pista de audio de un vídeo en su propio
archivo, &lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (o
&lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;); se conservan todos los
archivos de un vídeo o ninguno; -t y --track-lang
no tienen efecto entonces.</translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation>Si una salida ya existe: ask, skip, overwrite,
rename o verify: omitirla solo si contiene todo el
sonido del vídeo; si no, convertir de nuevo.</translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation>Conversiones simultáneas, de 1 a 256; 0 = una por
núcleo.</translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation>Mostrar solo los fallos.</translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation>Tomar también los archivos y carpetas indicados en
&lt;file&gt;, uno por línea (- lee la entrada estándar);
se ignoran las líneas vacías, y un CR al final de
una línea no forma parte del nombre.</translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation>Los nombres de la lista de --files-from terminan en
NUL en lugar de un fin de línea (find -print0); los
registros Done:, Skipped: y Failed: del informe
terminan en NUL.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation>Un objeto JSON por línea en stdout por cada
entrada y luego un objeto de resumen; las demás
líneas van a stderr.</translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation>Añadir las mismas líneas JSON a &lt;file&gt; (varias
ejecuciones a la vez pueden compartirlo).</translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation>Mostrar qué se convertiría en qué archivo; no
convertir ni escribir nada.</translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation>No leer ni escribir la configuración guardada; la
carpeta de salida es entonces la actual, salvo
con -o.</translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation>Abrir la ventana con la lista vacía y dejar la
lista guardada como está.</translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation>Guardar la salida de ffmpeg de cada archivo
fallido como &lt;dir&gt;/&lt;name&gt;.log.</translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation>Fin de las opciones; cada argumento siguiente es un
archivo o una carpeta.</translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation>Uso: free-quillstone [opciones] [archivos y carpetas…]
     free-quillstone /AUTOMATE [archivos y carpetas…]
Extrae el sonido de archivos de vídeo a archivos de audio.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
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
        <translation>Las opciones valen solo para esta ejecución; nunca se guardan.
Estado de salida: 0 todo convertido u omitido, 1 nada que convertir,
2 una entrada es mala (no es un vídeo, sin audio, ilegible, una salida sin
pérdidas no idéntica: reintentar no ayudará; también cuando se dieron
ambos tipos de fallo), 75 interrumpido, un codificador terminado, una
escritura fallida o el disco lleno (reintentar puede ayudar), 64 línea de
órdenes incorrecta.
</translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation>pista no válida «%1»: indique un número a partir de 1</translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation>track-lang no válido: %1: indique códigos ISO 639 o nombres de idioma en inglés</translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation>jobs no válido «%1»: se admite de 0 (uno por núcleo) a %2</translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation>on-exists no válido «%1»: se admiten %2</translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation>free-quillstone: %1
Pruebe «free-quillstone --help» para más información.
</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation>perfil desconocido «%1»: se admiten %2</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation>formato desconocido «%1»: se admiten %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation>el perfil «%1» no es un perfil de %2</translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation>códec desconocido «%1» para %2: se admiten %3</translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation>%1 no válido «%2» para %3: se admiten %4</translation>
    </message>
    <message>
        <source>A video with chapters gives one file per chapter,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (or as --name
says when it uses {chapter} or {chapter_title}),
tagged track n/total; all of a video&apos;s files are
kept, or none. Not with --all-tracks.</source>
        <translation>Un vídeo con capítulos da un archivo por capítulo,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (o lo que diga
--name si usa {chapter} o {chapter_title}), con la
etiqueta pista n/total; se conservan todos los
archivos de un vídeo o ninguno. No con --all-tracks.</translation>
    </message>
    <message>
        <source>From a text subtitle track (the audio track&apos;s
language, else the default, else the first):
a synced &lt;name&gt;.lrc beside each file and the
text as its lyrics tag (not in WAV).</source>
        <translation>De una pista de subtítulos de texto (la del idioma
de la pista de audio, si no la predeterminada, si no
la primera): un &lt;name&gt;.lrc sincronizado junto a
cada archivo y el texto como su etiqueta de letra
(no en WAV).</translation>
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
        <translation>Vigilar las carpetas indicadas (con -r también sus
subcarpetas) y convertir cada vídeo que aparezca en
ellas cuando esté completo, hasta que se detenga
(SIGTERM, SIGINT, SIGHUP); los archivos llegados
mientras tanto se convierten al inicio. Un diario en
$XDG_STATE_HOME/free-quillstone guarda lo que se
convirtió o falló: nada se convierte dos veces, un
vídeo fallido se reintenta cuando haya cambiado.
No necesita pantalla. Como servicio de usuario de
systemd:
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
(opciones en ~/.config/free-quillstone/watch.env).</translation>
    </message>
    <message>
        <source>With --watch: a video is complete when its size
and time stayed the same this long and no writer
holds it (default 3).</source>
        <translation>Con --watch: un vídeo está completo cuando su tamaño
y su fecha no cambian durante ese tiempo y ningún
programa lo tiene abierto para escribir
(predeterminado: 3).</translation>
    </message>
    <message>
        <source>With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above
for what failed while watching, 1 the folders cannot be watched.
</source>
        <translation>Con --watch: 0 detenido por una señal sin ningún fallo, 2 o 75 como arriba
para lo que falló durante la vigilancia, 1 no se pueden vigilar las carpetas.
</translation>
    </message>
    <message>
        <source>--split-chapters and --all-tracks cannot be combined</source>
        <translation>--split-chapters y --all-tracks no se pueden combinar</translation>
    </message>
    <message>
        <source>invalid settle &apos;%1&apos;: give seconds from 0 to 3600</source>
        <translation>settle no válido «%1»: indique segundos de 0 a 3600</translation>
    </message>
    <message>
        <source>--settle needs --watch</source>
        <translation>--settle necesita --watch</translation>
    </message>
    <message>
        <source>--watch cannot be combined with %1</source>
        <translation>--watch no se puede combinar con %1</translation>
    </message>
    <message>
        <source>--watch needs the folders to watch</source>
        <translation>--watch necesita las carpetas que vigilar</translation>
    </message>
    <message>
        <source>--watch: &apos;%1&apos; is not a folder</source>
        <translation>--watch: «%1» no es una carpeta</translation>
    </message>
    <message>
        <source>Replace the characters FAT, exFAT and SMB storage
refuses (: &quot; &lt; &gt; ? * | \ and control characters)
with _ and drop dots and blanks at the end of a
name; done anyway where the output folder is on
such a file system.</source>
        <translation>Sustituye por _ los caracteres que rechazan FAT,
exFAT y SMB (: &quot; &lt; &gt; ? * | \ y caracteres de
control) y quita los puntos y espacios al final
del nombre; se hace siempre si la carpeta de
salida está en uno de esos sistemas de archivos.</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation>Componente no instalado.
Descárguelo e instálelo desde nuestro sitio web.</translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation>Lista de conversión</translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation>Vídeos que convertir; Espacio reproduce, Intro muestra las propiedades, F4 elige la pista de audio, Supr quita</translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation>Duración %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Vídeo %1</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Tamaño %1</translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation>Pista de audio %1 de %2: %3</translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation>Sin pista de audio</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Estado %1</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation>Lista de conversión</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation>Quita %1 de la lista</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>EncoderOptionsDialog</name>
    <message>
        <source>Output Settings</source>
        <translation>Ajustes de salida</translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation>  Ajustes de audio  </translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation>Muestreo (Hz)</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Tasa de bits (kbps)</translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation>  Salida  </translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation>Usar un fotograma como carátula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation>Normalizar sonoridad (EBU R128, −16 LUFS)</translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation>El contenedor del archivo y sus flujos</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Flujo de vídeo</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation>Profundidad de color</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Audio Stream %1</source>
        <translation>Flujo de audio %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation>Subtítulos %1</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>FilesList</name>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>no se puede leer la lista «%1»: %2</translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation>Elegir carpeta</translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation>No se pudo añadir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation>Un error inesperado detuvo la adición de archivos.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Euskera</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalí</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Gallego</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesio</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latín</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letón</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malayo</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Noruego bokmal</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Noruego nynorsk</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbio</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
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
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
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
        <translation>No se pudo leer la lista guardada (%1); se movió a %2</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation>No se pudo leer la lista guardada (%1)</translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation>1 vídeo de la lista guardada ya no existe; se ha omitido</translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation>
            <numerusform>%n vídeo de la lista guardada ya no existe; se ha omitido</numerusform>
            <numerusform>%n vídeos de la lista guardada ya no existen; se han omitido</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation>Añadir vídeo</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation>Opciones del codificador</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Cierra la aplicación</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop the preview</comment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Operación en curso</translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation>Operación en curso. Espere…</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>No se puede abrir el archivo de ayuda %1</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation>{ sin cerrar en el patrón de nombre de archivo</translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation>el patrón de nombre de archivo está vacío</translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation>campo desconocido {%1} en el patrón de nombre de archivo: se admiten %2</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>el patrón de nombre de archivo da un nombre vacío</translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation>El archivo de salida ya existe</translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation>El archivo de salida ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Escribir un nombre nuevo</translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation>Aplicar a todos los archivos</translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation>%1

Puede cambiar la acción predeterminada en los ajustes del programa.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Where the preview plays, in percent of the video</source>
        <translation>Posición de la vista previa, en porcentaje del vídeo</translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation>Tiempo de la vista previa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation>Imagen del vídeo seleccionado mientras se reproduce</translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation>Formatos de salida</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation>Perfiles del formato elegido; Intro toma uno</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Original audio (no re-encoding)</source>
        <translation>Audio original (sin recodificar)</translation>
    </message>
    <message>
        <source>CD quality</source>
        <translation>Calidad CD</translation>
    </message>
    <message>
        <source>For Mobile Devices</source>
        <translation>Para dispositivos móviles</translation>
    </message>
    <message>
        <source>FM Radio Quality</source>
        <translation>Calidad de radio FM</translation>
    </message>
    <message>
        <source>Voice Recordings</source>
        <translation>Grabaciones de voz</translation>
    </message>
    <message>
        <source>DVD Audio</source>
        <translation>DVD-Audio</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>CD de audio</translation>
    </message>
    <message>
        <source>FM Radio</source>
        <translation>Radio FM</translation>
    </message>
    <message>
        <source>Lossless FLAC</source>
        <translation>FLAC sin pérdida</translation>
    </message>
    <message>
        <source>Lossless FLAC 24-bit</source>
        <translation>FLAC sin pérdida de 24 bits</translation>
    </message>
    <message>
        <source>Opus voice 48 kbps</source>
        <translation>Opus voz 48 kbps</translation>
    </message>
    <message>
        <source>Bit-exact copy</source>
        <translation>Copia exacta bit a bit</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual que la fuente</translation>
    </message>
    <message>
        <source>rate and channels</source>
        <translation>frecuencia y canales</translation>
    </message>
    <message>
        <source>source rate</source>
        <translation>frecuencia de la fuente</translation>
    </message>
    <message>
        <source>source channels</source>
        <translation>canales de la fuente</translation>
    </message>
    <message>
        <source>CD Quality</source>
        <translation>Calidad CD</translation>
    </message>
    <message>
        <source>FLAC, source depth (float: 24-bit, not identical)</source>
        <translation>FLAC, profundidad de la fuente (flotante: 24 bits, no idéntico)</translation>
    </message>
    <message>
        <source>FLAC 24-bit (float: not identical)</source>
        <translation>FLAC 24 bits (flotante: no idéntico)</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ffmpeg not found</source>
        <translation>no se encontró ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg ended with exit code %1</source>
        <translation>ffmpeg terminó con el código de salida %1</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <extracomment>%1 is the command line, %2 the system&apos;s error number.</extracomment>
        <translation>No se pudo ejecutar %1: %2</translation>
    </message>
    <message>
        <source>Cannot execute empty command-line</source>
        <translation>No se puede ejecutar una línea de órdenes vacía</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disco lleno</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>cuota de disco superada</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>fallo inesperado</translation>
    </message>
    <message>
        <source>conversion failed</source>
        <translation>la conversión falló</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>el codificador no escribió nada</translation>
    </message>
    <message>
        <source>could not write the tags: %1</source>
        <translation>no se pudieron escribir las etiquetas: %1</translation>
    </message>
    <message>
        <source>%1: no scratch folder</source>
        <extracomment>%1 is the folder of temporary files.</extracomment>
        <translation>%1: no hay carpeta temporal</translation>
    </message>
    <message>
        <source>cannot read the output</source>
        <translation>no se puede leer el archivo de salida</translation>
    </message>
    <message>
        <source>no audio stream in the output</source>
        <translation>no hay ningún flujo de audio en el archivo de salida</translation>
    </message>
    <message>
        <source>the output holds %1 audio streams</source>
        <translation>el archivo de salida contiene %1 flujos de audio</translation>
    </message>
    <message>
        <source>output is %1, expected %2</source>
        <extracomment>%1 and %2 are codec names (&quot;mp3&quot;, &quot;opus&quot;).</extracomment>
        <translation>la salida es %1, se esperaba %2</translation>
    </message>
    <message>
        <source>the video&apos;s sound ends at %1 of %2; the video file may be cut</source>
        <extracomment>%1 and %2 are times (&quot;0:00:05 of 0:00:10&quot;).</extracomment>
        <translation>el sonido del vídeo termina en %1 de %2; puede que el archivo de vídeo esté cortado</translation>
    </message>
    <message>
        <source>no audio in the output</source>
        <translation>no hay sonido en el archivo de salida</translation>
    </message>
    <message>
        <source>the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels</source>
        <translation>la salida tiene %1 Hz y %2 canales, la fuente %3 Hz y %4 canales</translation>
    </message>
    <message>
        <source>the output&apos;s samples at %1 cannot be matched with the source&apos;s</source>
        <extracomment>%1 is a time in the track.</extracomment>
        <translation>las muestras de la salida en %1 no se pueden emparejar con las de la fuente</translation>
    </message>
    <message>
        <source>the output&apos;s samples differ from the source&apos;s at %1 (channel %2)</source>
        <extracomment>%1 is a time in the track, %2 a channel number.</extracomment>
        <translation>las muestras de la salida difieren de las de la fuente en %1 (canal %2)</translation>
    </message>
    <message>
        <source>no audio track</source>
        <translation>sin pista de audio</translation>
    </message>
    <message>
        <source>no audio track %1</source>
        <extracomment>%1 is the number of the audio track asked for.</extracomment>
        <translation>no existe la pista de audio %1</translation>
    </message>
    <message>
        <source>output exists</source>
        <translation>el archivo de salida existe</translation>
    </message>
    <message>
        <source>output appeared meanwhile</source>
        <translation>el archivo de salida apareció entretanto</translation>
    </message>
    <message>
        <source>the output would replace the input</source>
        <translation>el archivo de salida reemplazaría al de entrada</translation>
    </message>
    <message>
        <source>the video&apos;s folder lies outside the added folder</source>
        <translation>la carpeta del vídeo está fuera de la carpeta añadida</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>el patrón de nombre de archivo da un nombre vacío</translation>
    </message>
    <message>
        <source>the video&apos;s name gives no folder name</source>
        <translation>el nombre del vídeo no da ningún nombre de carpeta</translation>
    </message>
    <message>
        <source>the output is gone</source>
        <translation>el archivo de salida ya no existe</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>la carpeta de salida no existe</translation>
    </message>
    <message>
        <source>the output would go outside the output folder</source>
        <translation>el archivo de salida quedaría fuera de la carpeta de salida</translation>
    </message>
    <message>
        <source>the folder %1 leads outside the output folder</source>
        <translation>la carpeta %1 lleva fuera de la carpeta de salida</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <extracomment>%2 is the system&apos;s error text.</extracomment>
        <translation>no se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>ruta demasiado larga</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>no se pudo escribir el archivo de salida: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>ningún archivo de salida</translation>
    </message>
    <message>
        <source>the output name is taken by a folder</source>
        <translation>una carpeta ya ocupa el nombre del archivo de salida</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>no es un archivo de vídeo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not a readable video</source>
        <translation>no es un vídeo legible</translation>
    </message>
    <message>
        <source>could not add the file</source>
        <translation>no se pudo añadir el archivo</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <extracomment>%1 is the number of an audio track, %2 why its file failed.</extracomment>
        <translation>pista %1: %2</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <extracomment>%1 is the number of a chapter, %2 why its file failed.</extracomment>
        <translation>capítulo %1: %2</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>capítulo %1</translation>
    </message>
    <message>
        <source>chapter %1 &quot;%2&quot;</source>
        <extracomment>%1 is the chapter&apos;s number, %2 its title.</extracomment>
        <translation>capítulo %1 «%2»</translation>
    </message>
    <message>
        <source>%1: starts after the end of the video, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: empieza después del final del vídeo, omitido</translation>
    </message>
    <message>
        <source>%1: empty, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: vacío, omitido</translation>
    </message>
    <message>
        <source>%1: starts with the next chapter, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: empieza a la vez que el capítulo siguiente, omitido</translation>
    </message>
    <message>
        <source>%1: overlaps the next chapter, cut where that starts</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: se solapa con el capítulo siguiente, cortado donde este empieza</translation>
    </message>
    <message>
        <source>%1: runs past the end of the video, cut there</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: va más allá del final del vídeo, cortado ahí</translation>
    </message>
    <message>
        <source>%1: no known end, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: final desconocido, omitido</translation>
    </message>
    <message>
        <source>subtitles not read: %1</source>
        <extracomment>%1 is FFmpeg&apos;s error text.</extracomment>
        <translation>subtítulos no leídos: %1</translation>
    </message>
    <message>
        <source>no lyrics: the subtitles are pictures (%1), not text</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>sin letra: los subtítulos son imágenes (%1), no texto</translation>
    </message>
    <message>
        <source>no lyrics: no decoder for the %1 subtitles</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>sin letra: no hay decodificador para los subtítulos %1</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded: %2</source>
        <extracomment>%1 is a subtitle format&apos;s name, %2 FFmpeg&apos;s error text.</extracomment>
        <translation>sin letra: no se pueden decodificar los subtítulos %1: %2</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>sin letra: no se pueden decodificar los subtítulos %1</translation>
    </message>
    <message>
        <source>no .lrc written: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>no se escribió el .lrc: %1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está truncado</translation>
    </message>
    <message>
        <source>not a list file</source>
        <translation>no es un archivo de lista</translation>
    </message>
    <message>
        <source>made by a newer version of the program (format %1)</source>
        <translation>creado por una versión más reciente del programa (formato %1)</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>cannot sync the folder</source>
        <translation>no se puede sincronizar la carpeta</translation>
    </message>
    <message>
        <source>not a journal of this version</source>
        <translation>no es un diario de esta versión</translation>
    </message>
    <message>
        <source>a damaged entry</source>
        <translation>una entrada dañada</translation>
    </message>
    <message>
        <source>another run is converting it</source>
        <translation>otra ejecución lo está convirtiendo</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>the video made the reader crash</source>
        <translation>el vídeo hizo fallar al lector</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between two reasons or notes about one file.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 before it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: incluye el sonido de %2 a %3 anterior</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 after it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: incluye el sonido de %2 a %3 posterior</translation>
    </message>
    <message>
        <source>the sound from %1 to %2 lies in no chapter: a file of its own</source>
        <extracomment>%1 and %2 are times in the video.</extracomment>
        <translation>el sonido de %1 a %2 no está en ningún capítulo: un archivo propio</translation>
    </message>
    <message>
        <source>the output&apos;s sound lasts %1, longer than the %2 asked for</source>
        <extracomment>%1 and %2 are lengths (&quot;0:00:05.2&quot;).</extracomment>
        <translation>el sonido de la salida dura %1, más que los %2 pedidos</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>Ready!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Sin audio</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando…</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>¡Hecho!</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Not identical</source>
        <translation>No idéntico</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>free-quillstone: &apos;%1&apos; is not a folder</source>
        <translation>free-quillstone: «%1» no es una carpeta</translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation>free-quillstone: la carpeta de salida «%1» no existe</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Pistas de audio</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation>Guardar en la carpeta del archivo original</translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation>Abrir la carpeta de salida al terminar</translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation>Incluir subcarpetas. El conversor buscará archivos de audio en todas las subcarpetas.</translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation>Preguntar antes de sobrescribir archivos</translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation>Aceptar todos los formatos de vídeo comunes</translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation>Restaurar la lista al iniciar</translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation>Conversiones simultáneas</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation>Escribe cada archivo de audio junto a su vídeo en lugar de en la carpeta de salida.</translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation>Muestra la carpeta de salida en el gestor de archivos cuando termina una conversión.</translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation>«Añadir carpeta» añade también los vídeos de todas las subcarpetas.</translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation>Pregunta antes de reemplazar un archivo de audio existente; si no, se sobrescribe.</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation>Busca una versión más reciente del programa al iniciarse.</translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation>Acepta todos los tipos de vídeo comunes (MP4, WebM y otros) al añadir archivos y carpetas; si no, solo archivos AVI, DivX, MPEG, M4V, WMV, ASF, MKV y MOV.</translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation>Recupera la lista de conversión con el estado de cada vídeo cuando el programa vuelve a iniciarse, también tras un cierre inesperado; los vídeos convertidos no se convierten dos veces.</translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation>Cuántos archivos se convierten a la vez. Auto ejecuta uno por núcleo del procesador.</translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Mantener la estructura de carpetas</translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation>El audio de un vídeo de una carpeta añadida va a las mismas subcarpetas de la carpeta de salida en las que está el vídeo bajo la carpeta añadida.</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nombre del archivo de salida</translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation>Cómo se nombran los archivos de audio: {name} es el nombre del archivo de vídeo; {title}, {artist}, {album}, {date}, {track} y {lang} vienen de las etiquetas del vídeo, y un campo que falte en el vídeo se omite junto con sus separadores.</translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation>Campos: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation>El nuevo idioma se aplica la próxima vez que se inicie el programa.</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation>El idioma de los textos del programa. «Idioma del sistema» sigue el idioma del escritorio si el programa lo tiene; si no, inglés.</translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation>Colores claros u oscuros. «Sistema» sigue la elección del escritorio y cambia con ella.</translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation>Idiomas de audio preferidos</translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation>Cada pista de audio en su propio archivo</translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation>Un vídeo añadido a la lista empieza con su primera pista de audio en el primero de estos idiomas que tenga (códigos ISO 639 o nombres en inglés, separados por comas); si no, con su pista predeterminada. Se omiten los comentarios y las pistas para personas con discapacidad visual o auditiva.</translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation>Convierte cada pista de audio de un vídeo en un archivo propio, con el nombre del idioma o el número de la pista; se escriben todos los archivos de un vídeo o ninguno.</translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation>%1: use códigos ISO 639 o nombres en inglés.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Dividir por capítulos</translation>
    </message>
    <message>
        <source>Lyrics from subtitles</source>
        <translation>Letras de los subtítulos</translation>
    </message>
    <message>
        <source>Names for FAT and exFAT storage</source>
        <translation>Nombres para almacenamiento FAT y exFAT</translation>
    </message>
    <message>
        <source>Replaces the characters that memory cards, phones, car stereos and Windows shares refuse (: &quot; &lt; &gt; ? * | \) with _ in the names of the audio files. Where the output folder is on such storage this is done anyway.</source>
        <translation>Sustituye por _ en los nombres de los archivos de audio los caracteres que rechazan las tarjetas de memoria, los teléfonos, los equipos de coche y las carpetas compartidas de Windows (: &quot; &lt; &gt; ? * | \). Si la carpeta de salida está en uno de ellos, se hace siempre.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); use --automate to convert without a window</source>
        <translation>free-quillstone: no se puede abrir una pantalla (¿está definida DISPLAY o WAYLAND_DISPLAY?); use --automate para convertir sin ventana</translation>
    </message>
    <message>
        <source>free-quillstone: this build has no window; use --automate to convert without one</source>
        <translation>free-quillstone: esta compilación no tiene ventana; use --automate para convertir sin ella</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>idioma desconocido «%1»</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation>No se pudo descargar la información de versión de: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation>Hay una nueva versión %1 de este programa%3disponible en %2%3¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation>Ya tiene la última versión %1 de este programa</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation>Archivos de vídeo (%1);;Archivos AVI (*.avi);;Archivos DivX (*.div *.divx);;Archivos MPEG (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Archivos Matroska (*.mkv);;Archivos QuickTime (*.mov);;Otros archivos de vídeo (%2)</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>  Adding Video Files...</source>
        <translation>  Añadiendo archivos de vídeo…</translation>
    </message>
</context>
<context>
    <name>WatchJournal</name>
    <message>
        <source>another watcher already watches these folders (%1 is locked)</source>
        <translation>otra instancia ya vigila estas carpetas (%1 está bloqueado)</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>no se puede bloquear %1</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal could not be read (%1); it was moved to %2</source>
        <translation>free-quillstone: no se pudo leer el diario de vigilancia (%1); se movió a %2</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 could not be read (%2)</source>
        <translation>free-quillstone: no se pudo leer el diario de vigilancia %1 (%2)</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 is written again</source>
        <translation>free-quillstone: el diario de vigilancia %1 se vuelve a escribir</translation>
    </message>
    <message>
        <source>free-quillstone: cannot write the watch journal %1: %2; trying again later</source>
        <translation>free-quillstone: no se puede escribir el diario de vigilancia %1: %2; se reintentará más tarde</translation>
    </message>
</context>
<context>
    <name>WatchRun</name>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>la carpeta de salida «%1» no existe</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is gone; it is watched again when it is back</source>
        <translation>free-quillstone: la carpeta vigilada %1 ha desaparecido; se volverá a vigilar cuando vuelva</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is back</source>
        <translation>free-quillstone: la carpeta vigilada %1 ha vuelto</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 now leads to %2; it is watched there</source>
        <translation>free-quillstone: la carpeta vigilada %1 ahora lleva a %2; se vigila allí</translation>
    </message>
    <message>
        <source>free-quillstone: %1 changed after it was converted; its output is made again</source>
        <translation>free-quillstone: %1 cambió después de convertirse; su salida se vuelve a crear</translation>
    </message>
    <message>
        <source>free-quillstone: watching %1</source>
        <translation>free-quillstone: vigilando %1</translation>
    </message>
    <message>
        <source>cannot watch folders: %1</source>
        <translation>no se pueden vigilar las carpetas: %1</translation>
    </message>
</context>
</TS>
