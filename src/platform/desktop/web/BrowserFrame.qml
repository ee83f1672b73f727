import QtQuick
import QtWebEngine
import Tessaron.Platform

// Built on first use only: the import starts the browser engine, which costs time and memory.
WebFrame {
    id: frame

    function isWebPage(url: url): bool {
        return /^https?:/.test(url.toString())
    }

    function userScript(name: string, source: string, world: int): var {
        const atStart = WebEngineScript.DocumentCreation // qmllint disable unqualified
        return { name: name, sourceCode: source, worldId: world, injectionPoint: atStart }
    }

    z: 1
    active: false
    enabled: active
    address: view.url

    onScriptsChosen: (inPage, besidePage) => {
        view.userScripts.collection = [userScript("bridge", inPage, WebEngineScript.MainWorld),
                                       userScript("relay", besidePage, WebEngineScript.ApplicationWorld)]
    }
    onLoadRequested: url => {
        view.zoomFactor = 1
        view.url = url
    }
    onReloadRequested: view.reload()
    onScriptRequested: script => view.runJavaScript(script)

    WebEngineView {
        id: view

        anchors.fill: parent
        backgroundColor: "transparent"
        // So that they reach the handler below, which refuses and reports them.
        settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

        onLoadingChanged: load => {
            if (load.status === WebEngineLoadingInfo.LoadStartedStatus)
                frame.loadStarted(load.url)
            else if (load.errorDomain === WebEngineLoadingInfo.HttpStatusCodeDomain && load.errorCode >= 400)
                frame.statusFailed(load.errorCode)
            else if (load.status === WebEngineLoadingInfo.LoadSucceededStatus)
                frame.loadSucceeded(load.url)
            else if (load.status === WebEngineLoadingInfo.LoadFailedStatus)
                frame.loadFailed(load.errorString)
        }
        onNavigationRequested: request => {
            const isInnerContent = !request.isMainFrame && /^(about|blob|data):/.test(request.url.toString())
            if (!isInnerContent && !frame.isWebPage(request.url)) {
                request.reject()
                frame.navigationRefused(request.url)
            } else if (request.isMainFrame && request.navigationType === WebEngineNavigationRequest.RedirectNavigation) {
                // The engine announces only the first address of a load, and a payment's end is a redirect.
                frame.loadStarted(request.url)
            }
        }
        onNewWindowRequested: request => {
            if (request.userInitiated && frame.isWebPage(request.requestedUrl))
                view.url = request.requestedUrl
        }
        // Handling this also keeps what a page prints, which may be the player's token, out of the log.
        onJavaScriptConsoleMessage: (level, line) => frame.consoleLinePrinted(line)
        onRenderProcessTerminated: frame.loadFailed("The page stopped")
        onContextMenuRequested: request => request.accepted = true
    }
}
