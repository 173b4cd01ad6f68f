<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Core</name>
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
        <source>%1 trace from port %2 arrived damaged and was left out; every other trace is kept</source>
        <translation>%1 трасса с порта %2 пришла повреждённой и пропущена; остальные трассы сохранены</translation>
    </message>
    <message>
        <source>%1 traces from port %2 arrived damaged and were left out; every other trace is kept</source>
        <translation>Трасс, пришедших с порта %2 повреждёнными и пропущенных: %1; остальные трассы сохранены</translation>
    </message>
    <message>
        <source>The acquisition journal cannot be written (%1). The traces stay in the profile, but a crash before saving would lose them.</source>
        <translation>Журнал записи не удаётся записать (%1). Трассы остаются в профиле, но при сбое до сохранения они будут потеряны.</translation>
    </message>
    <message>
        <source>A trace of %1 samples from port %2 was refused: the profile&apos;s traces hold %3 samples</source>
        <translation>Трасса из %1 отсчётов с порта %2 отклонена: трассы профиля содержат %3 отсчётов</translation>
    </message>
    <message>
        <source>, m</source>
        <translation>, м</translation>
    </message>
    <message>
        <source>, ns</source>
        <translation>, нс</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Отсчёты</translation>
    </message>
    <message>
        <source>Depth, m</source>
        <translation>Глубина, м</translation>
    </message>
    <message>
        <source>Time, ns</source>
        <translation>Время, нс</translation>
    </message>
    <message>
        <source>I am tired to wait</source>
        <translation>Блок не отвечает: ожидание прекращено</translation>
    </message>
    <message>
        <source>The traffic log %1 could not be written (%2)</source>
        <translation>Не удалось записать протокол обмена %1 (%2)</translation>
    </message>
    <message>
        <source>Port %1 is not open</source>
        <translation>Порт %1 не открыт</translation>
    </message>
    <message>
        <source>The transmit buffer of port %1 is full: %2 bytes for the control unit were not sent</source>
        <translation>Буфер передачи порта %1 переполнен: %2 байт для блока управления не отправлены</translation>
    </message>
    <message>
        <source>Port %1 went away (unplugged or switched off)</source>
        <translation>Порт %1 пропал (отключён или выключен)</translation>
    </message>
    <message>
        <source>No port is chosen</source>
        <translation>Порт не выбран</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened with DataBits=%2 in the configuration file (5 to 8 data bits are possible)</source>
        <translation>Порт %1 не открыть с DataBits=%2 из файла конфигурации (допустимо от 5 до 8 бит данных)</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened with StopBits=%2 in the configuration file (1 or 2 stop bits are possible)</source>
        <translation>Порт %1 не открыть с StopBits=%2 из файла конфигурации (допустимо 1 или 2 стоповых бита)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Port %1 is of no known kind</source>
        <translation>Порт %1 неизвестного типа</translation>
    </message>
    <message>
        <source>No port was chosen</source>
        <translation>Порт не выбран</translation>
    </message>
    <message>
        <source>Port %1 does not exist (is the adapter plugged in?)</source>
        <translation>Порт %1 не существует (подключён ли адаптер?)</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program or you may not use it</source>
        <translation>Порт %1 занят другой программой или недоступен вам</translation>
    </message>
    <message>
        <source>Port %1 is already open</source>
        <translation>Порт %1 уже открыт</translation>
    </message>
    <message>
        <source>Port %1 could not be opened (%2)</source>
        <translation>Не удалось открыть порт %1 (%2)</translation>
    </message>
    <message>
        <source>Port %1 refused the line settings %2 baud, %3 data bits, %4 stop bits (%5)</source>
        <translation>Порт %1 не принял параметры линии: %2 бод, %3 бит данных, %4 стоповых бит (%5)</translation>
    </message>
    <message>
        <source>Port %1 did not take the bytes for the control unit (%2)</source>
        <translation>Порт %1 не принял байты для блока управления (%2)</translation>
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
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save tools for the %1 file before closed?</source>
        <translation>Сохранить инструменты файла %1 перед закрытием?</translation>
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
    <name>TPortSettingsForm</name>
    <message>
        <source>Port %1 could not be opened: %2</source>
        <translation>Не удалось открыть порт %1: %2</translation>
    </message>
</context>
<context>
    <name>TPrintedPage</name>
    <message>
        <source>LongTrace=%1</source>
        <translation>Длина трассы=%1</translation>
    </message>
    <message>
        <source>Sum=%1</source>
        <translation>Накопл.=%1</translation>
    </message>
    <message>
        <source>Stap in trace=%1</source>
        <translation>Шаг по трассе=%1</translation>
    </message>
    <message>
        <source>Survey Window=%1, ns</source>
        <translation>Развёртка=%1, нс</translation>
    </message>
    <message>
        <source>Speed Light in Media=%1</source>
        <translation>Скорость в среде=%1</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Файл: </translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Комментарий: %1</translation>
    </message>
    <message>
        <source>The printer cannot start the page.</source>
        <translation>Принтер не может начать страницу.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Страницу не удалось напечатать.</translation>
    </message>
</context>
<context>
    <name>TProfileDocument</name>
    <message>
        <source>Save Zarn File</source>
        <translation>Сохранить файл Zarn</translation>
    </message>
    <message>
        <source>Zarn data (*.zarn);;All (*)</source>
        <translation>Данные Zarn (*.zarn);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The file has a later version. When you save a piece of data will be lost. Save?</source>
        <translation>Файл более новой версии. При сохранении часть данных будет потеряна. Сохранить?</translation>
    </message>
    <message>
        <source>File %1 not present!</source>
        <translation>Файл %1 не найден!</translation>
    </message>
    <message>
        <source>Zarn file will be paint with default palette</source>
        <translation>Радарограмма будет показана в палитре по умолчанию</translation>
    </message>
</context>
<context>
    <name>TProfileOutput</name>
    <message>
        <source>Export to BMP</source>
        <translation>Экспорт в BMP</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Точечные рисунки (*.bmp)</translation>
    </message>
    <message>
        <source>Export to Windows Metafile</source>
        <translation>Экспорт в метафайл Windows (WMF)</translation>
    </message>
    <message>
        <source>Metafiles (*.wmf)</source>
        <translation>Метафайлы (*.wmf)</translation>
    </message>
    <message>
        <source>Export to PNG</source>
        <translation>Экспорт в PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Рисунки PNG (*.png)</translation>
    </message>
    <message>
        <source>Export to SVG</source>
        <translation>Экспорт в SVG</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Чертежи SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>dorvane::TAcquisitionWiring</name>
    <message>
        <source>The connection to the control unit on %1 was lost (%2).
Acquisition has stopped; the traces recorded so far are kept. Save the profile, then reconnect the unit to go on.</source>
        <translation>Связь с блоком управления на %1 потеряна (%2).
Запись остановлена; уже записанные трассы сохранены. Сохраните профиль, затем снова подключите блок, чтобы продолжить.</translation>
    </message>
    <message>
        <source>The control unit on %1 has sent nothing for %2 s. Check that it is switched on and connected. Acquisition goes on as soon as it sends again; the traces recorded so far are kept.</source>
        <translation>Блок управления на %1 ничего не передаёт уже %2 с. Проверьте, что он включён и подключён. Запись продолжится, как только передача возобновится; уже записанные трассы сохранены.</translation>
    </message>
    <message>
        <source>Recover %1 traces acquired into %2 on %3?</source>
        <translation>Восстановить трассы (%1), записанные в %2 %3?</translation>
    </message>
</context>
<context>
    <name>dorvane::TBrightForm</name>
    <message>
        <source>Adjustment</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Normalization</source>
        <translation>Нормировка</translation>
    </message>
    <message>
        <source>Entire</source>
        <translation>Вся</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Обнулить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>All values in the chosen part are equal: there is no range to spread over the palette.</source>
        <translation>Все значения в выбранной части одинаковы: нечего растягивать на палитру.</translation>
    </message>
</context>
<context>
    <name>dorvane::TDorvaneApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>dorvane::TGainChart</name>
    <message>
        <source>Right-click adds a knot, drag moves it, Ctrl + right-click deletes it, Shift + drag moves the curve</source>
        <translation>Правый щелчок добавляет узел, перетаскивание двигает его, Ctrl + правый щелчок удаляет, Shift + перетаскивание сдвигает всю кривую</translation>
    </message>
    <message>
        <source>Depthgain, dB</source>
        <translation>Усиление, дБ</translation>
    </message>
</context>
<context>
    <name>dorvane::TInfoForm</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>По высоте</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>X/Y</source>
        <translation>X/Y</translation>
    </message>
    <message>
        <source>, m</source>
        <translation>, м</translation>
    </message>
    <message>
        <source>, trace</source>
        <translation>, трасса</translation>
    </message>
    <message>
        <source>, ns</source>
        <translation>, нс</translation>
    </message>
    <message>
        <source>= %1 %</source>
        <translation>= %1 %</translation>
    </message>
    <message>
        <source>= %1</source>
        <translation>= %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>The zoom must be a positive percentage</source>
        <translation>Масштаб должен быть положительным числом процентов</translation>
    </message>
</context>
<context>
    <name>dorvane::TListOfPluginsForm</name>
    <message>
        <source>ListOfPlugins</source>
        <translation>Список инструментов</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Описание: </translation>
    </message>
    <message>
        <source>Apply Tool</source>
        <translation>Применить инструмент</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>dorvane::TMainForm</name>
    <message>
        <source>...::: J E B_2 :::...</source>
        <translation>...::: J E B_2 :::...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Create Zarn File</source>
        <translation>Создать файл Zarn</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open Zarn File</source>
        <translation>Открыть файл Zarn</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save Zarn File</source>
        <translation>Сохранить файл Zarn</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close Zarn File</source>
        <translation>Закрыть файл Zarn</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print Zarn</source>
        <translation>Печать радарограммы</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>to BMP</source>
        <translation>в BMP</translation>
    </message>
    <message>
        <source>to WMF</source>
        <translation>в WMF</translation>
    </message>
    <message>
        <source>to .dat</source>
        <translation>в .dat</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Непрерывно </translation>
    </message>
    <message>
        <source>Run by Wheel</source>
        <translation>По датчику пути</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Настройка порта</translation>
    </message>
    <message>
        <source>General Preferences</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Acquisition Settings</source>
        <translation>Параметры записи</translation>
    </message>
    <message>
        <source>View Settings</source>
        <translation>Параметры записи</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Яркость/контраст</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom to Width</source>
        <translation>По ширине окна</translation>
    </message>
    <message>
        <source>Zoom to Height</source>
        <translation>По высоте окна</translation>
    </message>
    <message>
        <source>&amp;Open Palette</source>
        <translation>&amp;Открыть палитру</translation>
    </message>
    <message>
        <source>Height/Width Proportional</source>
        <translation>Пропорциональный масштаб</translation>
    </message>
    <message>
        <source>Edit markers data</source>
        <translation>Редактировать метки</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Сетка глубин</translation>
    </message>
    <message>
        <source>Show topo markers</source>
        <translation>Показать пикеты</translation>
    </message>
    <message>
        <source>Adjustment of null Depth</source>
        <translation>Установка нуля глубины</translation>
    </message>
    <message>
        <source>Trace Tool</source>
        <translation>Просмотр трассы</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Show Tools Panel</source>
        <translation>Панель инструментов обработки</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Каскадом</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Упорядочить значки</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Свернуть все</translation>
    </message>
    <message>
        <source>Tiled &amp;Vertical</source>
        <translation>&amp;Рядом по вертикали</translation>
    </message>
    <message>
        <source>Tiled &amp;Horizontal</source>
        <translation>Рядом по &amp;горизонтали</translation>
    </message>
    <message>
        <source>Help: dorvane2</source>
        <translation>Справка: dorvane2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>&amp;Acquisition</source>
        <translation>&amp;Запись</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Изображение</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основная</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Acquisition is in progress. End it, then open &quot;%1&quot;.</source>
        <translation>Идёт запись. Остановите её, затем откройте «%1».</translation>
    </message>
    <message>
        <source>Start=%1, ns</source>
        <translation>Начало=%1, нс</translation>
    </message>
    <message>
        <source>Stop=%1, ns</source>
        <translation>Конец=%1, нс</translation>
    </message>
    <message>
        <source>Sum=%1</source>
        <translation>Накопл.=%1</translation>
    </message>
    <message>
        <source>Survey Window=%1, ns</source>
        <translation>Развёртка=%1, нс</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Комментарий: %1</translation>
    </message>
    <message>
        <source>to PNG</source>
        <translation>в PNG</translation>
    </message>
    <message>
        <source>to SVG</source>
        <translation>в SVG</translation>
    </message>
    <message>
        <source>to PDF</source>
        <translation>в PDF</translation>
    </message>
    <message>
        <source>No printer is available. File &gt; Print chooses a printer or prints to a PDF file.</source>
        <translation>Нет доступного принтера. Файл &gt; Печать позволяет выбрать принтер или печатать в файл PDF.</translation>
    </message>
    <message>
        <source>There is no profile to export</source>
        <translation>Нет профиля для экспорта</translation>
    </message>
</context>
<context>
    <name>dorvane::TNullForm</name>
    <message>
        <source>Adjusting Null of Depth</source>
        <translation>Установка нуля глубины</translation>
    </message>
    <message>
        <source>Null Depth, m</source>
        <translation>Глубина нуля, м</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
    <name>dorvane::TPortSettingsForm</name>
    <message>
        <source>Port Settings</source>
        <translation>Настройка порта</translation>
    </message>
    <message>
        <source>Current COM Port:</source>
        <translation>Текущий порт:</translation>
    </message>
    <message>
        <source>Change Port Number</source>
        <translation>Сменить порт</translation>
    </message>
    <message>
        <source>Open Port when started</source>
        <translation>Открывать порт при запуске</translation>
    </message>
    <message>
        <source>Open Port</source>
        <translation>Открыть порт</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Скорость, бод</translation>
    </message>
    <message>
        <source>Double-click sends &quot;wait&quot; to the control unit</source>
        <translation>Двойной щелчок посылает блоку управления «wait»</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Журнал обмена</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close Port</source>
        <translation>Закрыть порт</translation>
    </message>
</context>
<context>
    <name>dorvane::TPrefForm</name>
    <message>
        <source>General Preferences</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Label on Horizontal Axis in Settings Window</source>
        <translation>Подписи горизонтальной оси в окне параметров</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Отсчёты</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Label on Left Axis in Data Window</source>
        <translation>Подписи левой оси в окне радарограммы</translation>
    </message>
    <message>
        <source>Type of GPR</source>
        <translation>Тип георадара</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Датчик пути</translation>
    </message>
    <message>
        <source>Step increment of odometer, mm</source>
        <translation>Шаг датчика пути, мм</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>How the settings window&apos;s trace chart counts positions: samples, two-way time in nanoseconds or depth in metres</source>
        <translation>Чем размечен график трассы в окне параметров: отсчёты, двойное время пробега в наносекундах или глубина в метрах</translation>
    </message>
    <message>
        <source>How profile windows label their left axis: sample numbers, or the two-way time of each sample in nanoseconds; the right axis always shows depth in metres below the null line</source>
        <translation>Чем подписана левая ось окон радарограмм: номера отсчётов или двойное время пробега в наносекундах; правая ось всегда показывает глубину в метрах от линии нуля</translation>
    </message>
</context>
<context>
    <name>dorvane::TRadargramChart</name>
    <message>
        <source>Time, ns</source>
        <translation>Время, нс</translation>
    </message>
    <message>
        <source>Depth, m</source>
        <translation>Глубина, м</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Трассы</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Отсчёты</translation>
    </message>
    <message>
        <source>Markers Numbers</source>
        <translation>Номера меток</translation>
    </message>
    <message>
        <source>Distance, m</source>
        <translation>Расстояние, м</translation>
    </message>
    <message>
        <source>Markers Comments</source>
        <translation>Комментарии меток</translation>
    </message>
</context>
<context>
    <name>dorvane::TSelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Выбор порта</translation>
    </message>
    <message>
        <source>Choise serial port from list</source>
        <translation>Выберите последовательный порт из списка</translation>
    </message>
</context>
<context>
    <name>dorvane::TSettingsForm</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новые</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>General Preferences</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Survey Window</source>
        <translation>Окно развёртки</translation>
    </message>
    <message>
        <source>Type of GPR</source>
        <translation>Тип георадара</translation>
    </message>
    <message>
        <source>Step of odometer, mm</source>
        <translation>Шаг датчика пути, мм</translation>
    </message>
    <message>
        <source>Speed of Light in media,</source>
        <translation>Скорость волны в среде,</translation>
    </message>
    <message>
        <source>m/mks</source>
        <translation>м/мкс</translation>
    </message>
    <message>
        <source>Step Increment</source>
        <translation>Шаг дискретизации</translation>
    </message>
    <message>
        <source>Trace Stacking</source>
        <translation>Накопление</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Live traces from the control unit (F9)</source>
        <translation>Текущие трассы от блока управления (F9)</translation>
    </message>
    <message>
        <source>Copy to BMP</source>
        <translation>Копировать в BMP</translation>
    </message>
    <message>
        <source>Settings of profile: %1</source>
        <translation>Параметры профиля: %1</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Start=%1, ns</source>
        <translation>Начало=%1, нс</translation>
    </message>
    <message>
        <source>Stop=%1, ns</source>
        <translation>Конец=%1, нс</translation>
    </message>
    <message>
        <source>Direction has been saved previously. Are you sure you want to change the direction?</source>
        <translation>Направление уже было сохранено. Вы действительно хотите изменить направление?</translation>
    </message>
    <message>
        <source>Settings (*.stt);;All (*.*)</source>
        <translation>Параметры (*.stt);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Settings for GPR (*.stt);;GPR Data Files (*.zarn);;all (*.*)</source>
        <translation>Параметры георадара (*.stt);;Файлы данных георадара (*.zarn);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Сохранить текущие параметры</translation>
    </message>
    <message>
        <source>Export to BitMap</source>
        <translation>Экспорт в BMP</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Рисунки BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Отсчёты</translation>
    </message>
    <message>
        <source>Depth, m</source>
        <translation>Глубина, м</translation>
    </message>
    <message>
        <source>Time, ns</source>
        <translation>Время, нс</translation>
    </message>
    <message>
        <source>, m</source>
        <translation>, м</translation>
    </message>
    <message>
        <source>, ns</source>
        <translation>, нс</translation>
    </message>
    <message>
        <source>Copy to WMF</source>
        <translation>Копировать в WMF</translation>
    </message>
    <message>
        <source>Export to Windows Metafile</source>
        <translation>Экспорт в метафайл Windows (WMF)</translation>
    </message>
    <message>
        <source>Metafiles (*.wmf)</source>
        <translation>Метафайлы (*.wmf)</translation>
    </message>
</context>
<context>
    <name>dorvane::TSplashForm</name>
    <message>
        <source>Visit the maker&apos;s web site</source>
        <translation>Сайт производителя</translation>
    </message>
    <message>
        <source>Absent version info</source>
        <translation>Нет сведений о версии</translation>
    </message>
</context>
<context>
    <name>dorvane::TTerminalCommand</name>
    <message>
        <source>Hidden</source>
        <translation>Скрыто</translation>
    </message>
</context>
<context>
    <name>dorvane::TTerminalForm</name>
    <message>
        <source>Terminal Window</source>
        <translation>Окно терминала</translation>
    </message>
    <message>
        <source>Capture to file</source>
        <translation>Запись в файл</translation>
    </message>
    <message>
        <source>Port lost: %1</source>
        <translation>Порт потерян: %1</translation>
    </message>
    <message>
        <source>Port closed: nothing is sent</source>
        <translation>Порт закрыт: ничего не передаётся</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Порт %1</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Порт закрыт</translation>
    </message>
</context>
<context>
    <name>dorvane::TToolsForm</name>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Add       </source>
        <translation>Добавить  </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Execute all</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Clear Set</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Save Set</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Sets of Tools</source>
        <translation>Наборы инструментов</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Save this Set to Stemcil List</source>
        <translation>Сохранить набор в список шаблонов</translation>
    </message>
    <message>
        <source>Executing</source>
        <translation>Выполнять</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Running the tools...</source>
        <translation>Выполняется обработка...</translation>
    </message>
    <message>
        <source>Run stopped before the end</source>
        <translation>Обработка прервана до конца</translation>
    </message>
    <message numerus="yes">
        <source>%n tool(s)</source>
        <translation>
            <numerusform>%n инструмент</numerusform>
            <numerusform>%n инструмента</numerusform>
            <numerusform>%n инструментов</numerusform>
        </translation>
    </message>
    <message>
        <source>Tool %1 is not available</source>
        <translation>Инструмент %1 недоступен</translation>
    </message>
    <message>
        <source>Save Stencil of Tools</source>
        <translation>Сохранить шаблон инструментов</translation>
    </message>
    <message>
        <source>Stencil of tools (*.stcl)</source>
        <translation>Шаблон инструментов (*.stcl)</translation>
    </message>
</context>
<context>
    <name>dorvane::TTopo_Form</name>
    <message>
        <source>Edit of Markers</source>
        <translation>Редактирование меток</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Трасса</translation>
    </message>
    <message>
        <source>Shift Hor</source>
        <translation>Сдвиг гор.</translation>
    </message>
    <message>
        <source>Shift Ver</source>
        <translation>Сдвиг верт.</translation>
    </message>
    <message>
        <source>Description of marker</source>
        <translation>Описание метки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Marker %1: %2</source>
        <translation>Метка %1: %2</translation>
    </message>
    <message>
        <source>the trace &quot;%1&quot; is not a number.</source>
        <translation>номер трассы «%1» — не число.</translation>
    </message>
    <message>
        <source>the profile holds no trace to put trace %1 on.</source>
        <translation>в профиле нет трасс, метку нельзя поставить на трассу %1.</translation>
    </message>
    <message>
        <source>trace %1 lies beyond the profile (its last trace is %2).</source>
        <translation>трасса %1 за пределами профиля (последняя трасса — %2).</translation>
    </message>
    <message>
        <source>the shift &quot;%1&quot; is not a number.</source>
        <translation>смещение «%1» — не число.</translation>
    </message>
    <message>
        <source>the shift %1 does not fit; a shift lies between -327.67 and 327.67.</source>
        <translation>смещение %1 вне допустимого диапазона: от -327,67 до 327,67.</translation>
    </message>
    <message>
        <source>the description is %1 characters long; a profile keeps at most %2.</source>
        <translation>в описании %1 символов; профиль хранит не более %2.</translation>
    </message>
    <message>
        <source>the description holds characters a profile file cannot keep.</source>
        <translation>описание содержит символы, которые нельзя сохранить в файле профиля.</translation>
    </message>
</context>
<context>
    <name>dorvane::TView2DForm</name>
    <message>
        <source>Open Palette</source>
        <translation>Открыть палитру</translation>
    </message>
    <message>
        <source>Palette File (*.pal)</source>
        <translation>Файл палитры (*.pal)</translation>
    </message>
    <message>
        <source>Save the %1 file before closed?</source>
        <translation>Сохранить файл %1 перед закрытием?</translation>
    </message>
    <message>
        <source>Data is empty</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Top Axis</source>
        <translation>Верхняя ось</translation>
    </message>
    <message>
        <source>Markers Comments</source>
        <translation>Комментарии меток</translation>
    </message>
    <message>
        <source>Markers Number</source>
        <translation>Номера меток</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Edit Topo Data</source>
        <translation>Правка меток</translation>
    </message>
    <message>
        <source>Delete Topo Marks</source>
        <translation>Удалить метки</translation>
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
