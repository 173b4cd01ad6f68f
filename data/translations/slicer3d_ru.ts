<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Core</name>
    <message>
        <source>The file %1 holds no traces and is left out of the project.</source>
        <translation>Файл %1 не содержит трасс и не включён в проект.</translation>
    </message>
    <message>
        <source>Num in project</source>
        <translation>Номер в проекте</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Type of GPR</source>
        <translation>Тип георадара</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Surwey Window, ns</source>
        <translation>Окно развёртки, нс</translation>
    </message>
    <message>
        <source>Surwey Window, m</source>
        <translation>Окно развёртки, м</translation>
    </message>
    <message>
        <source>Step Increment</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Trace Stacking</source>
        <translation>Накопление</translation>
    </message>
    <message>
        <source>SpeedLight</source>
        <translation>Скорость волны</translation>
    </message>
    <message>
        <source>Step of Wheel, </source>
        <translation>Шаг колеса, </translation>
    </message>
    <message>
        <source>Shift in Y direction, m</source>
        <translation>Смещение по Y, м</translation>
    </message>
    <message>
        <source>LongTrace</source>
        <translation>Длина трассы</translation>
    </message>
    <message>
        <source>Shift in X direction, m</source>
        <translation>Смещение по X, м</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Комментарий: %1</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Начало: %1</translation>
    </message>
    <message>
        <source>Stop: %1</source>
        <translation>Конец: %1</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Накопление: %1</translation>
    </message>
    <message>
        <source>OverStap: %1</source>
        <translation>Шаг: %1</translation>
    </message>
    <message>
        <source>Span: %1</source>
        <translation>Развёртка: %1</translation>
    </message>
    <message>
        <source>The file is not an acquisition journal</source>
        <translation>Файл не является журналом записи</translation>
    </message>
    <message>
        <source>The acquisition journal holds no profile record</source>
        <translation>В журнале записи нет данных профиля</translation>
    </message>
    <message>
        <source>The profile record of the acquisition journal is damaged</source>
        <translation>Данные профиля в журнале записи повреждены</translation>
    </message>
    <message>
        <source>Format is not correct</source>
        <translation>Неверный формат</translation>
    </message>
    <message>
        <source>File is destroyed or format is not correct!</source>
        <translation>Файл повреждён или формат неверен!</translation>
    </message>
    <message>
        <source>File is destroyed or format is not correct</source>
        <translation>Файл повреждён или формат неверен</translation>
    </message>
    <message>
        <source>File is too large: &quot;%1&quot;</source>
        <translation>Файл слишком велик: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Недействителен</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>Name file of palette can not be more 120 chars!</source>
        <translation>Имя файла палитры не может быть длиннее 120 символов!</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения потока</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удаётся записать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать папку &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Stream seek error</source>
        <translation>Ошибка позиционирования в потоке</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не разрешена</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось места</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс заняты</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Нет такого устройства</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Нет такого устройства или адреса</translation>
    </message>
    <message>
        <source>Initialisation: %1</source>
        <translation>Инициализация: %1</translation>
    </message>
    <message>
        <source>Index is not correct</source>
        <translation>Неверный индекс</translation>
    </message>
    <message>
        <source>%1 in file &quot;%2&quot;</source>
        <translation>%1 в файле &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Dept= %1 m</source>
        <translation>Глубина= %1 м</translation>
    </message>
    <message>
        <source>In the project does not match the values: </source>
        <translation>В проекте не совпадают значения: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
type of GPR!!!</source>
        <translation><byte value="xd"/>
тип георадара!!!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
step of odometer!</source>
        <translation><byte value="xd"/>
шаг датчика пути!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
speed of light in media!</source>
        <translation><byte value="xd"/>
скорость волны в среде!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
surwey windows!</source>
        <translation><byte value="xd"/>
окно развёртки!</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>The help file &quot;%1&quot; is missing.</source>
        <translation>Файл справки «%1» не найден.</translation>
    </message>
    <message>
        <source>No program could show the help file &quot;%1&quot;.</source>
        <translation>Не найдена программа для показа файла справки «%1».</translation>
    </message>
</context>
<context>
    <name>dorvane::TD3ProjectsForm</name>
    <message>
        <source>Radar Data Files (*.zarn);;Radar Settings Files (*.stt)</source>
        <translation>Файлы данных георадара (*.zarn);;Файлы параметров георадара (*.stt)</translation>
    </message>
    <message>
        <source>Create 3D Project</source>
        <translation>Создать 3D-проект</translation>
    </message>
    <message>
        <source>3D Slicer</source>
        <translation>3D-срезы</translation>
    </message>
    <message>
        <source>Open 3D Project</source>
        <translation>Открыть 3D-проект</translation>
    </message>
    <message>
        <source>Add Zarn Files</source>
        <translation>Добавить файлы Zarn</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Каскадом</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Упорядочить значки</translation>
    </message>
    <message>
        <source>Minimize All</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Tiled Vertical</source>
        <translation>Рядом по вертикали</translation>
    </message>
    <message>
        <source>Tiled Horizontal</source>
        <translation>Рядом по горизонтали</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>dorvane::TFilePropertyForm</name>
    <message>
        <source>File property</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» — не число</translation>
    </message>
</context>
<context>
    <name>dorvane::TOpenZarnDialog</name>
    <message>
        <source>Open Zarn File</source>
        <translation>Открыть файл Zarn</translation>
    </message>
    <message>
        <source>Radar Data Files (*.zarn);;Radar Settings Files (*.stt)</source>
        <translation>Файлы данных георадара (*.zarn);;Файлы параметров георадара (*.stt)</translation>
    </message>
</context>
<context>
    <name>dorvane::TView3DForm</name>
    <message>
        <source>Distance betvin echogrames</source>
        <translation>Расстояние между профилями</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Палитра:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Show Property</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>Remove file from project</source>
        <translation>Убрать файл из проекта</translation>
    </message>
    <message>
        <source>Grey ramp</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-вид</translation>
    </message>
    <message>
        <source>3D Project</source>
        <translation>3D-проект</translation>
    </message>
    <message>
        <source>, m</source>
        <translation>, м</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>dorvane::TZarnPreviewPanel</name>
    <message>
        <source>Type of GPR</source>
        <translation>Тип георадара</translation>
    </message>
</context>
</TS>
