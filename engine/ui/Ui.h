#pragma once
// The interface: screen-overlay widgets as a model that the renderer draws and the event
// system drives. Include this header for all of it.
//
// Building. A Canvas on a root object covers the screen, scaled from its 1920x1080 reference.
// Under it every element has a RectTransform (anchors, pivot, anchored position, size; the
// Transform gives its z rotation and scale) and at most one graphic: an Image (sprite, colour,
// horizontal, vertical or radial fill) or a Text (rich text parsed into runs). Button and
// Toggle sit beside a graphic and react to clicks; any component can take raw pointer events
// by also deriving from PointerHandler.
//
// Each frame, after Input is read, EventSystem::Process sends press, drag, release and click
// to the front-most element under each finger; EventSystem::RaycastAll is the hit test.
//
// Drawing. A renderer takes Canvas::InDrawOrder(scene), and for each canvas its
// GraphicsInDrawOrder(): each graphic's rectTransform()->ScreenCorners() in pixels, its
// displayColor(), and for an Image its sprite and fill, for a Text its runs(), fontSize and
// alignment (fontSize in canvas units: multiply by the canvas's scaleFactor() for pixels).
//
// Controls in the content call operations by name through a BindingTable.
//
// Lifetimes: everything here is a component and ends with its object. Listeners added with an
// owner die with it; a press whose handler is destroyed is dropped. Canvas scale follows
// Screen at every read, so a resize needs no call.
#include "engine/ui/BindingError.h"
#include "engine/ui/BindingTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/Toggle.h"
