"""usage: patch_service.py ROOT SECONDS [REPLY]

Serves the web service and the patch server of the content update on a free loopback port, which
it prints: POST /openapi/channelinfo answers REPLY, with HOST and PORT replaced by its own (by
default a reply that names it as the patch server), and GET /patch/Android/PATH serves ROOT/PATH.
It ends after SECONDS."""
import http.server
import os
import sys
import threading

DEFAULT = ('{"code": 200, "data": {"patchUrl": "http://HOST:PORT/patch", "resUrl": "",'
           ' "reviewStatus": false, "reviewPatchUrl": ""}}')
root, seconds = sys.argv[1], float(sys.argv[2])
reply = sys.argv[3] if len(sys.argv) > 3 else DEFAULT


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        text = reply.replace("HOST", "127.0.0.1").replace("PORT", str(self.server.server_address[1]))
        self.answer(200, text.encode())

    def do_GET(self):
        prefix = "/patch/Android/"
        path = os.path.normpath(self.path[len(prefix):]) if self.path.startswith(prefix) else ""
        file = os.path.join(root, path)
        if not path or path.startswith("..") or not os.path.isfile(file):
            self.answer(404, b"missing")
            return
        with open(file, "rb") as f:
            self.answer(200, f.read())


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Timer(seconds, server.shutdown).start()
server.serve_forever()
