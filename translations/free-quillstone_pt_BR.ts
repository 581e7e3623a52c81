<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation>free-quillstone: nenhum arquivo ou pasta para converter</translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation>free-quillstone: não foi possível guardar o log %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation>Convertidos: %1, ignorados: %2, com falha: %3</translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation>A pasta de saída não existe! Selecione outra pasta.</translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation>A lista de conversão está vazia. Adicione arquivos antes de iniciar a conversão.</translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation>A conversão já foi iniciada</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Aviso!</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Operação em andamento</translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation>Processo de conversão interrompido pelo usuário</translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation>Processo de conversão concluído</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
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
        <translation>%1× o tempo real</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>faltam cerca de %1</translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation>Progresso da conversão</translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation>Velocidade da conversão e tempo restante</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation>O formato e a predefinição dos arquivos de áudio; Espaço ou F4 escolhe outro</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Selecionar pasta de saída</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation>Onde os arquivos de áudio são salvos; F4 ou Alt+Baixo escolhe uma pasta</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Siga-nos</translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation>Siga-nos no Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Siga-nos no Twitter</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar pasta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation>Converte os arquivos e pastas indicados e sai;
não precisa de tela.</translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation>Grava os arquivos de áudio em &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation>Grava cada arquivo de áudio ao lado do seu vídeo.</translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation>Inclui também os vídeos das subpastas das pastas
indicadas.</translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation>Mantém a estrutura de pastas: o áudio de um vídeo
encontrado em uma pasta indicada vai para as
mesmas subpastas da pasta de saída.</translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation>Nome do arquivo de saída a partir do nome e das
tags do vídeo, ex.: &apos;{artist} - {title}&apos;; campos:
{name} (o padrão), {title}, {artist}, {album},
{date}, {track}, {lang}, {chapter},
{chapter_title}.</translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation>Usa a predefinição com este nome (sem diferenciar
maiúsculas de minúsculas).</translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation>Formato: %1.</translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation>Codec de áudio do formato.</translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation>Taxa de amostragem, ou source: a da origem (a mais
próxima que o formato consegue gravar).</translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation>Taxa de bits.</translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation>Canais: mono, stereo, 5.1, 7.1, ou source: os da
origem (MP3 no máximo em estéreo).</translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation>Faixa de áudio de cada vídeo, contada a partir de 1.</translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation>Usa a primeira faixa de áudio no primeiro destes
idiomas que o vídeo tiver (códigos ISO 639 ou
nomes em inglês, separados por vírgula: jpn,eng);
senão, a faixa padrão. Comentários e faixas para
pessoas com deficiência visual ou auditiva são
ignorados. -t prevalece quando ambos são dados.</translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation>Cada faixa de áudio de um vídeo em um arquivo
próprio, &lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (ou
&lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;); todos os arquivos de um
vídeo são mantidos, ou nenhum; -t e --track-lang
então não têm efeito.</translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation>Quando uma saída já existe: ask, skip, overwrite,
rename ou verify: ignora a saída só se ela contiver
todo o som do vídeo; senão, converte de novo.</translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation>Conversões simultâneas, de 1 a 256; 0 = uma por
núcleo.</translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation>Mostra só as falhas.</translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation>Inclui também os arquivos e pastas listados em
&lt;file&gt;, um por linha (- lê a entrada padrão); linhas
vazias são ignoradas, um CR no fim da linha não faz
parte do nome.</translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation>Os nomes na lista de --files-from terminam com NUL
em vez de fim de linha (find -print0); os registros
Done:, Skipped: e Failed: do relatório terminam
com NUL.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation>Um objeto JSON por linha no stdout para cada
entrada, depois um objeto de resumo; as outras
linhas vão para o stderr.</translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation>Acrescenta as mesmas linhas JSON a &lt;file&gt;
(execuções simultâneas podem compartilhá-lo).</translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation>Mostra o que seria convertido em qual arquivo;
não converte nem grava nada.</translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation>Não lê nem grava as configurações salvas; a pasta
de saída é então a atual, a menos que se use -o.</translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation>Abre a janela com uma lista vazia e deixa a lista
salva como está.</translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation>Guarda a saída do ffmpeg de cada arquivo com falha
como &lt;dir&gt;/&lt;name&gt;.log.</translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation>Fim das opções; todo argumento seguinte é um
arquivo ou pasta.</translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation>Uso: free-quillstone [opções] [arquivos e pastas…]
     free-quillstone /AUTOMATE [arquivos e pastas…]
Extrai o som de arquivos de vídeo para arquivos de áudio.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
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
        <translation>As opções valem só para esta execução; nunca são salvas.
Código de saída: 0 tudo convertido ou ignorado, 1 nada a converter, 2 uma
entrada é inválida (não é vídeo, sem áudio, ilegível, uma saída sem perdas
não idêntica: tentar de novo não ajuda; também quando ocorreram os dois
tipos de falha), 75 interrompido, um codificador encerrado, uma gravação
falhou ou o disco ficou cheio (tentar de novo pode ajudar), 64 linha de
comando incorreta.
</translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation>faixa inválida “%1”: informe um número a partir de 1</translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation>track-lang inválido: %1: informe códigos ISO 639 ou nomes de idiomas em inglês</translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation>valor inválido de jobs “%1”: permitido de 0 (um por núcleo) a %2</translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation>valor inválido de on-exists “%1”: valores permitidos: %2</translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation>free-quillstone: %1
Tente “free-quillstone --help” para mais informações.
</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation>predefinição desconhecida “%1”: valores permitidos: %2</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation>formato desconhecido “%1”: valores permitidos: %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation>a predefinição “%1” não é uma predefinição de %2</translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation>codec desconhecido “%1” para %2: valores permitidos: %3</translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation>%1 inválido “%2” para %3: valores permitidos: %4</translation>
    </message>
    <message>
        <source>A video with chapters gives one file per chapter,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (or as --name
says when it uses {chapter} or {chapter_title}),
tagged track n/total; all of a video&apos;s files are
kept, or none. Not with --all-tracks.</source>
        <translation>Um vídeo com capítulos gera um arquivo por capítulo,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (ou conforme
--name, se ele usar {chapter} ou {chapter_title}),
com a tag faixa n/total; todos os arquivos de um
vídeo são mantidos, ou nenhum. Não com --all-tracks.</translation>
    </message>
    <message>
        <source>From a text subtitle track (the audio track&apos;s
language, else the default, else the first):
a synced &lt;name&gt;.lrc beside each file and the
text as its lyrics tag (not in WAV).</source>
        <translation>De uma faixa de legendas em texto (a do idioma da
faixa de áudio, senão a padrão, senão a primeira):
um &lt;name&gt;.lrc sincronizado ao lado de cada arquivo
e o texto como sua tag de letra (não em WAV).</translation>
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
        <translation>Monitora as pastas indicadas (com -r também as
subpastas) e converte cada vídeo que aparecer nelas
quando estiver completo, até ser parado (SIGTERM,
SIGINT, SIGHUP); arquivos que chegaram nesse meio
tempo são convertidos no início. Um diário em
$XDG_STATE_HOME/free-quillstone guarda o que foi
convertido ou falhou: nada é convertido duas vezes,
um vídeo com falha é tentado de novo quando mudar.
Não precisa de tela. Como serviço de usuário do
systemd:
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
(opções em ~/.config/free-quillstone/watch.env).</translation>
    </message>
    <message>
        <source>With --watch: a video is complete when its size
and time stayed the same this long and no writer
holds it (default 3).</source>
        <translation>Com --watch: um vídeo está completo quando tamanho
e data ficaram iguais por esse tempo e nenhum
programa o mantém aberto para gravação (padrão 3).</translation>
    </message>
    <message>
        <source>With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above
for what failed while watching, 1 the folders cannot be watched.
</source>
        <translation>Com --watch: 0 parado por um sinal sem nenhuma falha, 2 ou 75 como acima
para o que falhou durante o monitoramento, 1 as pastas não podem ser
monitoradas.
</translation>
    </message>
    <message>
        <source>--split-chapters and --all-tracks cannot be combined</source>
        <translation>--split-chapters e --all-tracks não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>invalid settle &apos;%1&apos;: give seconds from 0 to 3600</source>
        <translation>valor inválido de settle “%1”: informe segundos de 0 a 3600</translation>
    </message>
    <message>
        <source>--settle needs --watch</source>
        <translation>--settle requer --watch</translation>
    </message>
    <message>
        <source>--watch cannot be combined with %1</source>
        <translation>--watch não pode ser usada com %1</translation>
    </message>
    <message>
        <source>--watch needs the folders to watch</source>
        <translation>--watch requer as pastas a monitorar</translation>
    </message>
    <message>
        <source>--watch: &apos;%1&apos; is not a folder</source>
        <translation>--watch: “%1” não é uma pasta</translation>
    </message>
    <message>
        <source>Replace the characters FAT, exFAT and SMB storage
refuses (: &quot; &lt; &gt; ? * | \ and control characters)
with _ and drop dots and blanks at the end of a
name; done anyway where the output folder is on
such a file system.</source>
        <translation>Substitui por _ os caracteres que FAT, exFAT e SMB
recusam (: &quot; &lt; &gt; ? * | \ e caracteres de
controle) e remove pontos e espaços no fim do
nome; feito sempre que a pasta de saída está
em um desses sistemas de arquivos.</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation>Componente não instalado.
Baixe-o e instale-o a partir do nosso site.</translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation>Lista de conversão</translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation>Vídeos a converter; Espaço reproduz, Enter mostra as propriedades, F4 escolhe a faixa de áudio, Delete remove</translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation>Duração %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Vídeo %1</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Tamanho %1</translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation>Faixa de áudio %1 de %2: %3</translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation>Sem faixa de áudio</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Estado %1</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por cento</translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation>Lista de conversão</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation>Remove %1 da lista</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
</context>
<context>
    <name>EncoderOptionsDialog</name>
    <message>
        <source>Output Settings</source>
        <translation>Configurações de saída</translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation>  Configurações de áudio  </translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation>Taxa de amostragem (Hz)</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Taxa de bits (kbps)</translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation>  Saída  </translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation>Usar um quadro do vídeo como capa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation>Normalizar a sonoridade (EBU R128, −16 LUFS)</translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation>Propriedades do arquivo</translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation>O contêiner do arquivo e seus fluxos</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Fluxo de vídeo</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation>Profundidade de cor</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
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
        <translation>Fluxo de áudio %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation>Legendas %1</translation>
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
        <translation>não foi possível ler a lista “%1”: %2</translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar pasta</translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation>Não foi possível adicionar o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation>Um erro inesperado interrompeu a adição de arquivos.</translation>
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
        <translation>Basco</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalão</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tcheco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estoniano</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galego</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Híndi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandês</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésio</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latim</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letão</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaio</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Bokmål norueguês</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Nynorsk norueguês</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sérvio</translation>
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
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tâmil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Télugo</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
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
        <translation>Não foi possível ler a lista salva (%1); ela foi movida para %2</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation>Não foi possível ler a lista salva (%1)</translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation>1 vídeo da lista salva não existe mais; ele foi omitido</translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation>
            <numerusform>%n vídeo da lista salva não existe mais; ele foi omitido</numerusform>
            <numerusform>%n vídeos da lista salva não existem mais; eles foram omitidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation>Adicionar vídeo</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriedades do arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation>Opções do codificador</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Sai do aplicativo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop the preview</comment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Operação em andamento</translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation>Operação em andamento. Aguarde…</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>Não foi possível abrir o arquivo de ajuda %1</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation>“{” sem fechamento no padrão de nome de arquivo</translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation>o padrão de nome de arquivo está vazio</translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation>campo desconhecido {%1} no padrão de nome de arquivo: valores permitidos: %2</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>o padrão de nome de arquivo resulta em um nome vazio</translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation>O arquivo de saída já existe</translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation>O arquivo de saída já existe. Deseja sobrescrevê-lo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Digite um novo nome</translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation>Aplicar a ação a todos os arquivos</translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation>%1

Você pode alterar a ação padrão nas configurações do programa.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Where the preview plays, in percent of the video</source>
        <translation>Onde a prévia é reproduzida, em porcentagem do vídeo</translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation>Tempo da prévia</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation>Imagem do vídeo selecionado durante a reprodução</translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation>Formatos de saída</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation>Predefinições do formato escolhido; Enter escolhe uma</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Original audio (no re-encoding)</source>
        <translation>Áudio original (sem recodificação)</translation>
    </message>
    <message>
        <source>CD quality</source>
        <translation>Qualidade de CD</translation>
    </message>
    <message>
        <source>For Mobile Devices</source>
        <translation>Para dispositivos móveis</translation>
    </message>
    <message>
        <source>FM Radio Quality</source>
        <translation>Qualidade de rádio FM</translation>
    </message>
    <message>
        <source>Voice Recordings</source>
        <translation>Gravações de voz</translation>
    </message>
    <message>
        <source>DVD Audio</source>
        <translation>DVD-Audio</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>CD de áudio</translation>
    </message>
    <message>
        <source>FM Radio</source>
        <translation>Rádio FM</translation>
    </message>
    <message>
        <source>Lossless FLAC</source>
        <translation>FLAC sem perdas</translation>
    </message>
    <message>
        <source>Lossless FLAC 24-bit</source>
        <translation>FLAC sem perdas 24 bits</translation>
    </message>
    <message>
        <source>Opus voice 48 kbps</source>
        <translation>Opus voz 48 kbps</translation>
    </message>
    <message>
        <source>Bit-exact copy</source>
        <translation>Cópia bit a bit</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <source>rate and channels</source>
        <translation>taxa e canais</translation>
    </message>
    <message>
        <source>source rate</source>
        <translation>taxa da origem</translation>
    </message>
    <message>
        <source>source channels</source>
        <translation>canais da origem</translation>
    </message>
    <message>
        <source>CD Quality</source>
        <translation>Qualidade de CD</translation>
    </message>
    <message>
        <source>FLAC, source depth (float: 24-bit, not identical)</source>
        <translation>FLAC, profundidade da origem (ponto flutuante: 24 bits, não idêntico)</translation>
    </message>
    <message>
        <source>FLAC 24-bit (float: not identical)</source>
        <translation>FLAC 24 bits (ponto flutuante: não idêntico)</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ffmpeg not found</source>
        <translation>ffmpeg não encontrado</translation>
    </message>
    <message>
        <source>ffmpeg ended with exit code %1</source>
        <translation>o ffmpeg terminou com o código de saída %1</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <extracomment>%1 is the command line, %2 the system&apos;s error number.</extracomment>
        <translation>Falha ao executar %1: %2</translation>
    </message>
    <message>
        <source>Cannot execute empty command-line</source>
        <translation>Não é possível executar uma linha de comando vazia</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disco cheio</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>cota de disco excedida</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>falha inesperada</translation>
    </message>
    <message>
        <source>conversion failed</source>
        <translation>falha na conversão</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>o codificador não gravou nada</translation>
    </message>
    <message>
        <source>could not write the tags: %1</source>
        <translation>não foi possível gravar as tags: %1</translation>
    </message>
    <message>
        <source>%1: no scratch folder</source>
        <extracomment>%1 is the folder of temporary files.</extracomment>
        <translation>%1: nenhuma pasta temporária</translation>
    </message>
    <message>
        <source>cannot read the output</source>
        <translation>não é possível ler o arquivo de saída</translation>
    </message>
    <message>
        <source>no audio stream in the output</source>
        <translation>nenhum fluxo de áudio no arquivo de saída</translation>
    </message>
    <message>
        <source>the output holds %1 audio streams</source>
        <translation>o arquivo de saída contém %1 fluxos de áudio</translation>
    </message>
    <message>
        <source>output is %1, expected %2</source>
        <extracomment>%1 and %2 are codec names (&quot;mp3&quot;, &quot;opus&quot;).</extracomment>
        <translation>a saída é %1, esperado %2</translation>
    </message>
    <message>
        <source>the video&apos;s sound ends at %1 of %2; the video file may be cut</source>
        <extracomment>%1 and %2 are times (&quot;0:00:05 of 0:00:10&quot;).</extracomment>
        <translation>o som do vídeo termina em %1 de %2; o arquivo de vídeo pode estar cortado</translation>
    </message>
    <message>
        <source>no audio in the output</source>
        <translation>nenhum áudio no arquivo de saída</translation>
    </message>
    <message>
        <source>the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels</source>
        <translation>a saída tem %1 Hz e %2 canais, a origem %3 Hz e %4 canais</translation>
    </message>
    <message>
        <source>the output&apos;s samples at %1 cannot be matched with the source&apos;s</source>
        <extracomment>%1 is a time in the track.</extracomment>
        <translation>as amostras da saída em %1 não correspondem às da origem</translation>
    </message>
    <message>
        <source>the output&apos;s samples differ from the source&apos;s at %1 (channel %2)</source>
        <extracomment>%1 is a time in the track, %2 a channel number.</extracomment>
        <translation>as amostras da saída diferem das da origem em %1 (canal %2)</translation>
    </message>
    <message>
        <source>no audio track</source>
        <translation>sem faixa de áudio</translation>
    </message>
    <message>
        <source>no audio track %1</source>
        <extracomment>%1 is the number of the audio track asked for.</extracomment>
        <translation>não há faixa de áudio %1</translation>
    </message>
    <message>
        <source>output exists</source>
        <translation>o arquivo de saída existe</translation>
    </message>
    <message>
        <source>output appeared meanwhile</source>
        <translation>o arquivo de saída apareceu nesse meio-tempo</translation>
    </message>
    <message>
        <source>the output would replace the input</source>
        <translation>o arquivo de saída substituiria o de entrada</translation>
    </message>
    <message>
        <source>the video&apos;s folder lies outside the added folder</source>
        <translation>a pasta do vídeo fica fora da pasta adicionada</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>o padrão de nome de arquivo resulta em um nome vazio</translation>
    </message>
    <message>
        <source>the video&apos;s name gives no folder name</source>
        <translation>o nome do vídeo não resulta em um nome de pasta</translation>
    </message>
    <message>
        <source>the output is gone</source>
        <translation>o arquivo de saída não existe mais</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>a pasta de saída não existe</translation>
    </message>
    <message>
        <source>the output would go outside the output folder</source>
        <translation>o arquivo de saída ficaria fora da pasta de saída</translation>
    </message>
    <message>
        <source>the folder %1 leads outside the output folder</source>
        <translation>a pasta %1 leva para fora da pasta de saída</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <extracomment>%2 is the system&apos;s error text.</extracomment>
        <translation>não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>caminho longo demais</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>não foi possível gravar o arquivo de saída: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nenhum arquivo de saída</translation>
    </message>
    <message>
        <source>the output name is taken by a folder</source>
        <translation>o nome do arquivo de saída já é usado por uma pasta</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>não é um arquivo de vídeo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>not a readable video</source>
        <translation>vídeo ilegível</translation>
    </message>
    <message>
        <source>could not add the file</source>
        <translation>não foi possível adicionar o arquivo</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <extracomment>%1 is the number of an audio track, %2 why its file failed.</extracomment>
        <translation>faixa %1: %2</translation>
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
        <translation>capítulo %1 “%2”</translation>
    </message>
    <message>
        <source>%1: starts after the end of the video, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: começa depois do fim do vídeo, ignorado</translation>
    </message>
    <message>
        <source>%1: empty, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: vazio, ignorado</translation>
    </message>
    <message>
        <source>%1: starts with the next chapter, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: começa junto com o próximo capítulo, ignorado</translation>
    </message>
    <message>
        <source>%1: overlaps the next chapter, cut where that starts</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: se sobrepõe ao próximo capítulo, cortado onde ele começa</translation>
    </message>
    <message>
        <source>%1: runs past the end of the video, cut there</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: passa do fim do vídeo, cortado ali</translation>
    </message>
    <message>
        <source>%1: no known end, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1: fim desconhecido, ignorado</translation>
    </message>
    <message>
        <source>subtitles not read: %1</source>
        <extracomment>%1 is FFmpeg&apos;s error text.</extracomment>
        <translation>legendas não lidas: %1</translation>
    </message>
    <message>
        <source>no lyrics: the subtitles are pictures (%1), not text</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>sem letra: as legendas são imagens (%1), não texto</translation>
    </message>
    <message>
        <source>no lyrics: no decoder for the %1 subtitles</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>sem letra: nenhum decodificador para as legendas %1</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded: %2</source>
        <extracomment>%1 is a subtitle format&apos;s name, %2 FFmpeg&apos;s error text.</extracomment>
        <translation>sem letra: não é possível decodificar as legendas %1: %2</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>sem letra: não é possível decodificar as legendas %1</translation>
    </message>
    <message>
        <source>no .lrc written: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>nenhum .lrc gravado: %1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está truncado</translation>
    </message>
    <message>
        <source>not a list file</source>
        <translation>não é um arquivo de lista</translation>
    </message>
    <message>
        <source>made by a newer version of the program (format %1)</source>
        <translation>criado por uma versão mais recente do programa (formato %1)</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>o arquivo está danificado</translation>
    </message>
    <message>
        <source>cannot sync the folder</source>
        <translation>não é possível sincronizar a pasta</translation>
    </message>
    <message>
        <source>not a journal of this version</source>
        <translation>não é um diário desta versão</translation>
    </message>
    <message>
        <source>a damaged entry</source>
        <translation>uma entrada danificada</translation>
    </message>
    <message>
        <source>another run is converting it</source>
        <translation>outra execução o está convertendo</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>o arquivo é maior que %1 MB</translation>
    </message>
    <message>
        <source>the video made the reader crash</source>
        <translation>o vídeo fez o leitor travar</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between two reasons or notes about one file.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 before it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: inclui o som de %2 a %3 antes dele</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 after it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1: inclui o som de %2 a %3 depois dele</translation>
    </message>
    <message>
        <source>the sound from %1 to %2 lies in no chapter: a file of its own</source>
        <extracomment>%1 and %2 are times in the video.</extracomment>
        <translation>o som de %1 a %2 não está em nenhum capítulo: um arquivo próprio</translation>
    </message>
    <message>
        <source>the output&apos;s sound lasts %1, longer than the %2 asked for</source>
        <extracomment>%1 and %2 are lengths (&quot;0:00:05.2&quot;).</extracomment>
        <translation>o som da saída dura %1, mais que os %2 pedidos</translation>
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
        <translation>Sem áudio</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processando…</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Not identical</source>
        <translation>Não idêntico</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>free-quillstone: &apos;%1&apos; is not a folder</source>
        <translation>free-quillstone: “%1” não é uma pasta</translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation>free-quillstone: a pasta de saída “%1” não existe</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Faixas de áudio</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation>Salvar os arquivos na mesma pasta do arquivo original</translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation>Abrir a pasta de saída ao terminar</translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation>Incluir subpastas. O conversor procurará arquivos em todas as subpastas.</translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation>Perguntar antes de sobrescrever arquivos existentes</translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation>Verificar atualizações ao iniciar</translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation>Aceitar todos os formatos de vídeo comuns</translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation>Restaurar a lista ao iniciar</translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation>Conversões simultâneas</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation>Grava cada arquivo de áudio ao lado do seu vídeo em vez de na pasta de saída.</translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation>Mostra a pasta de saída no gerenciador de arquivos quando uma conversão termina.</translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation>“Adicionar pasta” também adiciona os vídeos de todas as subpastas.</translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation>Pergunta antes de substituir um arquivo de áudio existente; caso contrário, ele é sobrescrito.</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation>Procura uma versão mais nova do programa ao iniciar.</translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation>Aceita todos os tipos de vídeo comuns (MP4, WebM e outros) ao adicionar arquivos e pastas; caso contrário, só arquivos AVI, DivX, MPEG, M4V, WMV, ASF, MKV e MOV.</translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation>Traz de volta a lista de conversão com o estado de cada vídeo quando o programa é iniciado novamente, também após uma falha; vídeos já convertidos não são convertidos duas vezes.</translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation>Quantos arquivos são convertidos ao mesmo tempo. Automático executa uma conversão por núcleo do processador.</translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation>Site:</translation>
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
        <translation>Manter a estrutura de pastas</translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation>O áudio de um vídeo encontrado em uma pasta adicionada vai para as mesmas subpastas da pasta de saída em que o vídeo está dentro da pasta adicionada.</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nome do arquivo de saída</translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation>Como os arquivos de áudio são nomeados: {name} é o nome do arquivo do vídeo; {title}, {artist}, {album}, {date}, {track} e {lang} vêm das tags do vídeo, e um campo que o vídeo não tem é omitido junto com seus separadores.</translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation>Campos: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versão %1 (%2)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation>Um novo idioma é aplicado quando o programa é reiniciado.</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation>O idioma dos textos do programa. Padrão do sistema segue o idioma da área de trabalho quando o programa o oferece; caso contrário, inglês.</translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation>Cores claras ou escuras. Sistema segue a escolha da área de trabalho e muda junto com ela.</translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation>Idiomas de áudio preferidos</translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation>Cada faixa de áudio em um arquivo próprio</translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation>Um vídeo adicionado à lista começa com sua primeira faixa de áudio no primeiro destes idiomas que ele tiver (códigos ISO 639 ou nomes em inglês, separados por vírgulas); senão, com sua faixa padrão. Comentários e faixas para pessoas com deficiência visual ou auditiva são ignorados.</translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation>Converte cada faixa de áudio de um vídeo em um arquivo próprio, nomeado pelo idioma ou número da faixa; ou todos os arquivos de um vídeo são gravados, ou nenhum.</translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation>%1: use códigos ISO 639 ou nomes em inglês.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Dividir por capítulos</translation>
    </message>
    <message>
        <source>Lyrics from subtitles</source>
        <translation>Letras das legendas</translation>
    </message>
    <message>
        <source>Names for FAT and exFAT storage</source>
        <translation>Nomes para armazenamento FAT e exFAT</translation>
    </message>
    <message>
        <source>Replaces the characters that memory cards, phones, car stereos and Windows shares refuse (: &quot; &lt; &gt; ? * | \) with _ in the names of the audio files. Where the output folder is on such storage this is done anyway.</source>
        <translation>Substitui por _ nos nomes dos arquivos de áudio os caracteres que cartões de memória, celulares, rádios de carro e compartilhamentos do Windows recusam (: &quot; &lt; &gt; ? * | \). Quando a pasta de saída está em um desses, isso é feito sempre.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); use --automate to convert without a window</source>
        <translation>free-quillstone: não é possível abrir uma tela (DISPLAY ou WAYLAND_DISPLAY está definida?); use --automate para converter sem janela</translation>
    </message>
    <message>
        <source>free-quillstone: this build has no window; use --automate to convert without one</source>
        <translation>free-quillstone: esta versão não tem janela; use --automate para converter sem ela</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>idioma desconhecido “%1”</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation>Não foi possível baixar as informações de versão de: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation>Há uma nova versão %1 deste programa%3disponível em %2%3Deseja baixá-la agora?</translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation>Você já tem a versão mais recente (%1) deste programa</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation>Arquivos de vídeo (%1);;Arquivos AVI (*.avi);;Arquivos DivX (*.div *.divx);;Arquivos MPEG (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Arquivos Matroska (*.mkv);;Arquivos QuickTime (*.mov);;Outros arquivos de vídeo (%2)</translation>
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
        <translation>  Adicionando arquivos de vídeo…</translation>
    </message>
</context>
<context>
    <name>WatchJournal</name>
    <message>
        <source>another watcher already watches these folders (%1 is locked)</source>
        <translation>outra instância já monitora estas pastas (%1 está bloqueado)</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>não foi possível bloquear %1</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal could not be read (%1); it was moved to %2</source>
        <translation>free-quillstone: não foi possível ler o diário de monitoramento (%1); ele foi movido para %2</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 could not be read (%2)</source>
        <translation>free-quillstone: não foi possível ler o diário de monitoramento %1 (%2)</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 is written again</source>
        <translation>free-quillstone: o diário de monitoramento %1 está sendo gravado de novo</translation>
    </message>
    <message>
        <source>free-quillstone: cannot write the watch journal %1: %2; trying again later</source>
        <translation>free-quillstone: não foi possível gravar o diário de monitoramento %1: %2; nova tentativa mais tarde</translation>
    </message>
</context>
<context>
    <name>WatchRun</name>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>a pasta de saída “%1” não existe</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is gone; it is watched again when it is back</source>
        <translation>free-quillstone: a pasta monitorada %1 sumiu; ela volta a ser monitorada quando reaparecer</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is back</source>
        <translation>free-quillstone: a pasta monitorada %1 reapareceu</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 now leads to %2; it is watched there</source>
        <translation>free-quillstone: a pasta monitorada %1 agora leva a %2; ela é monitorada lá</translation>
    </message>
    <message>
        <source>free-quillstone: %1 changed after it was converted; its output is made again</source>
        <translation>free-quillstone: %1 mudou depois de convertido; sua saída é refeita</translation>
    </message>
    <message>
        <source>free-quillstone: watching %1</source>
        <translation>free-quillstone: monitorando %1</translation>
    </message>
    <message>
        <source>cannot watch folders: %1</source>
        <translation>não foi possível monitorar as pastas: %1</translation>
    </message>
</context>
</TS>
