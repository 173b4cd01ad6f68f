<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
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
    <name>dorvane::TSliceView</name>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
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
</context>
<context>
    <name>dorvane::TZarnPreviewPanel</name>
    <message>
        <source>Type of GPR</source>
        <translation>Тип георадара</translation>
    </message>
</context>
</TS>
